<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>è stato allineato correttamente</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>memoria libera insufficiente</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contiene un puntatore nullo</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contiene troppo poche informazioni</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>non richiede allineamento</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>non ha ottenuto alcun miglioramento</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento di rotazione</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento per spostamento</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento di zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento dei dettagli</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento dei microdettagli</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>È stato raggiunto il numero massimo di file immagine caricabili.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Il file immagine caricato non ha la risoluzione corrispondente.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>La risoluzione del file immagine caricato è troppo bassa.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Non è stato possibile caricare tutte le immagini.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento delle immagini</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Riesposizione temporanea dell&apos;immagine principale</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Allineamento immagini</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>viene riesposto temporaneamente</translation>
    </message>
    <message>
        <source>Die Bildausrichtung wurde abgebrochen.</source>
        <translation>L&apos;allineamento delle immagini è stato annullato.</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Rimozione delle aree non necessarie</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Ripristino dell&apos;immagine principale</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creazione dell&apos;anteprima della serie di esposizioni</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Rilevamento delle immagini fantasma</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Levigatura delle aree fantasma</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcolo dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creazione delle mappe di ponderazione</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalizzazione delle mappe di ponderazione</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Levigatura delle mappe di ponderazione</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusione della serie di esposizioni</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Riduzione del rumore dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Punto del nero/bianco automatico</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creazione della mappa di luminanza</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcolo HDR completato</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcolo dell&apos;ottimizzazione della serie di esposizioni</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determinazione delle esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Ottimizzazione della serie di esposizioni completata</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Caricamento immagine</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Verifica del file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Il file non è un&apos;immagine</translation>
    </message>
    <message>
        <source>EXIF-Daten beschädigt</source>
        <translation>Dati EXIF danneggiati</translation>
    </message>
    <message>
        <source>Datei ist beschädigt</source>
        <translation>Il file è danneggiato</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versione client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Si è verificato un grave errore di memoria</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Si è verificato un errore grave</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>È stato salvato un file di progetto - questo progetto verrà caricato automaticamente al prossimo avvio regolare del programma.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Apri la posizione GPS sulla mappa</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Apre la posizione GPS dell&apos;immagine principale su una mappa web</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Mostra la curva della luminanza</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Mostra il canale rosso</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Mostra il canale verde</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Mostra il canale blu</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulativo</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Mostra l&apos;istogramma cumulativo</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Modalità anteprima on/off</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcolo in tempo reale on/off</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Ricalcola</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Visualizzazione levigata dell&apos;immagine on/off</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Mostra i pixel al limite</translation>
    </message>
    <message>
        <source>Luminance Map anzeigen</source>
        <translation>Mostra la mappa di luminanza</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Mostra/nascondi funzioni aggiuntive</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Ritaglia la serie di esposizioni</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Ruota di 90 gradi a sinistra</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Ruota di 90 gradi a destra</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Allineamento: spostamento</translation>
    </message>
    <message>
        <source>Align Rotate</source>
        <translation>Allineamento: rotazione</translation>
    </message>
    <message>
        <source>Align Zoom</source>
        <translation>Allineamento: zoom</translation>
    </message>
    <message>
        <source>Align MikroDetail</source>
        <translation>Allineamento: microdettagli</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Stab</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Tooltip Brushtype</source>
        <translation>Forma del pennello</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Opacità del pennello</translation>
    </message>
    <message>
        <source>Brushsize</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>tooltip m_pBrushSlider</source>
        <translation>Dimensione del pennello</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Imposta la ponderazione a zero</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Ponderazione</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>nulla</translation>
    </message>
    <message>
        <source>full</source>
        <translation>piena</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Ponderazione applicata dal pennello</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Imposta la ponderazione al massimo</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Startseite</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Carica immagine singola...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Carica serie di esposizioni...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Browser delle serie di esposizioni...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Mostra cronologia...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Salva immagine finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Apri l&apos;immagine finale esternamente</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Esporta serie di esposizioni...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Apri progetto...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Salva progetto con nome...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Regolazione RAW</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Modifica serie di esposizioni</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Modifica mappe di ponderazione</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-elaborazione</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Finestra informazioni</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Mostra/nascondi interfaccia</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stile 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stile 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stile 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stile 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stile 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stile 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stile 7</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Carattere piccolo</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Carattere medio</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Carattere grande</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Ripristina finestre</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR + Tonemapping)...</source>
        <translation>Elaborazione in serie (HDR + tone mapping)...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR)...</source>
        <translation>Elaborazione in serie (HDR)...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Sviluppo RAW...</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Imposta punto di annullamento</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importa add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Rimuovi add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informazioni sugli add-on</translation>
    </message>
    <message>
        <source>HDR Lumentis Homepage</source>
        <translation>Sito web di HDR Lumentis</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Scorciatoie da tastiera...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Formati RAW...</translation>
    </message>
    <message>
        <source>Über HDR Lumentis...</source>
        <translation>Informazioni su HDR Lumentis...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Lumentis&apos;-Produktfamilie.</source>
        <translation>Invia l&apos;immagine corrente all&apos;applicazione selezionata della famiglia di prodotti &apos;Lumentis&apos;.</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lettore di sequenze di immagini</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visualizzatore panorami</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Finestra di confronto</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Lumentis&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Scegliete un&apos;applicazione della famiglia di prodotti &apos;Lumentis&apos; per l&apos;invio.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Progetti...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stili...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Dimensione carattere...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Funzioni immagine</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Strumenti di pittura</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung und der Belichtungsreihen-Browser sind in dieser Ausgabe nicht verfügbar.</source>
        <translation>L&apos;elaborazione in serie e il browser delle serie di esposizioni non sono disponibili in questa edizione.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Progetto non salvato. Salvarlo?</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Le dimensioni dell&apos;immagine non possono essere modificate in modalità plug-in filtro.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Non è possibile caricare nuovi dati immagine in modalità plug-in filtro.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>L&apos;elaborazione in serie non può essere avviata in modalità plug-in filtro.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>I browser di immagini non possono essere usati in modalità plug-in filtro.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>I dati immagine del plug-in filtro non possono essere caricati in modalità autonoma. Chiudete la modalità autonoma.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In modalità plug-in filtro i dati immagine possono essere inviati solo al plug-in filtro.</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Caricamento rifiutato</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Durante un calcolo non è possibile caricare nuovi dati immagine.</translation>
    </message>
    <message>
        <source>HomepageURL HDR PRO</source>
        <translation>hdr-lumentis-5-pro</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://www.lumentis.example/it/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Carica immagine singola</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Carica serie di esposizioni</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>È possibile caricare al massimo %1 immagini.</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcolo della post-elaborazione</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MiaImmagine</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Salva immagine finale</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Modalità anteprima! Ricalcolare prima dell&apos;invio?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Modalità anteprima! Ricalcolare?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparazione del salvataggio.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Memoria insufficiente per il salvataggio.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>HDR-Lumentis Projektdatei</source>
        <translation>File di progetto HDR Lumentis</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Progetto salvato automaticamente</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>È stato trovato un progetto salvato automaticamente. Volete caricarlo?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Colore cornice: ambiente</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Colore cornice: cartoncino grigio</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>viene salvato come .tif a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>viene salvato come .png a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>viene salvato come .jpg a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>viene salvato come .tiff a 16 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>viene salvato come .png a 16 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>viene salvato come .jp2 a 16 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>viene salvato come .ppm a 16 bit.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>viene salvato come HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>viene salvato come OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>viene salvato come .tif32 a 32 bit.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>viene salvato come .pfm a 32 bit.</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Colore di ponderazione rosso</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Colore di ponderazione verde</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Colore di ponderazione blu</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Ammorbidisci</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Appiattisci</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Rimuovi i fantasmi dall&apos;intera immagine</translation>
    </message>
    <message>
        <source>painter Panorama Mode</source>
        <translation>Modalità panorama</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Cancella tutte le ponderazioni dipinte</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Salvataggio riuscito</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Errore di file:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>non può essere creato</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Memoria insufficiente per il ritaglio.</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algoritmi HDR</translation>
    </message>
    <message>
        <source>„%1“ ist in dieser Version nicht verfügbar.</source>
        <translation>«%1» non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informazioni EXIF</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Istogramma HDR</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>HDR Lumentis Start</source>
        <translation>Carica una serie di esposizioni o una singola immagine per iniziare.</translation>
    </message>
    <message>
        <source>Zur Homepage</source>
        <translation>Vai alla homepage</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>L&apos;area selezionata è inferiore alla dimensione minima. L&apos;area verrà adattata</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Ritaglio dei dati immagine</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotazione dei dati immagine</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Specchiatura dei dati immagine</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>Preset HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Combinazioni collaudate di algoritmo HDR e levigatura</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Levigatura delle mappe di ponderazione dell&apos;algoritmo HDR scelto</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>Qui scegliete l&apos;algoritmo HDR che fonde la serie di esposizioni in un&apos;immagine HDR e ne regolate i parametri. I preset HDR offrono combinazioni collaudate di algoritmo e levigatura.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>– levigatura</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuale</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropia (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropia (normale)</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropia (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropia (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distanza di luminanza (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distanza di luminanza (normale)</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distanza di luminanza (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distanza di luminanza (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mix di colori (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mix di colori (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mix di colori (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropia di luminanza (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropia di luminanza (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropia di luminanza (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanza RGB (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanza RGB (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanza RGB (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminanza lineare (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminanza lineare (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminanza lineare (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminanza logaritmica (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminanza logaritmica (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminanza logaritmica (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminanza quadratica (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminanza quadratica (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminanza quadratica (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturazione del colore (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturazione del colore (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturazione del colore (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distanza assoluta (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distanza assoluta (normale)</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distanza assoluta (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distanza assoluta (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Nitidezza di luminanza (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Nitidezza di luminanza (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Nitidezza di luminanza (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Nitidezza del colore (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Nitidezza del colore (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Nitidezza del colore (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Scansione diapositive (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Scansione diapositive (normale)</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Scansione diapositive (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Scansione diapositive (molto morbido)</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Scansione diapositive intensiva (nitido)</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Scansione diapositive intensiva (normale)</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Scansione diapositive intensiva (morbido)</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Scansione diapositive intensiva (molto morbido)</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>molto morbido</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Rimozione fantasmi</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Rimuove i fantasmi causati dal movimento tra gli scatti</translation>
    </message>
    <message>
        <source>Automatisch optimieren</source>
        <translation>Ottimizza automaticamente</translation>
    </message>
    <message>
        <source>Tooltip DeGhost Optmize Button</source>
        <translation>Cerca automaticamente il metodo e l&apos;intensità della rimozione fantasmi</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>rilevamento locale</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Rileva i fantasmi per zone secondo la scena scelta</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paesaggio/cielo</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Strade/edifici</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Persone/animali</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Auto sportive/fuoco</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Scena del rilevamento locale</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Quanto la rimozione fantasmi incide sull&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Nitidezza dei bordi delle aree corrette</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Considera uniti i bordi sinistro e destro (panorama a 360°)</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Mappa di profondità</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverti mappa di profondità</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Scambia vicino e lontano nella mappa di profondità</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Smussatura mappa di profondità</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Intensità della smussatura della mappa di profondità</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Salva la mappa di profondità come file immagine</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Attivare la rimozione automatica dei fantasmi?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Eliminare davvero i pesi attuali e attivare la rimozione automatica dei fantasmi?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Disattivare la rimozione automatica dei fantasmi?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Eliminare davvero i pesi attuali e disattivare la rimozione dei fantasmi?</translation>
    </message>
    <message>
        <source>Automatische Geisterbild-Optimierung</source>
        <translation>Ottimizzazione automatica dei fantasmi</translation>
    </message>
    <message>
        <source>Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Si consiglia di ottimizzare la rimozione dei fantasmi in modalità anteprima. Attivarla nel frattempo?</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrica: luce diurna</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrica: paesaggio</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrica: ora blu</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrica: architettura</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrica: interni</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrica: scatto notturno</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrica: interno &amp; esterno</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Metodo HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Come le esposizioni ponderate vengono fuse nell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusione discreta (32 bit)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusione integrale (64 bit, ultra HDR)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>La metrica di scena della fusione integrale</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusione discreta (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusione integrale (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Il metodo di fusione</translation>
    </message>
    <message>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Metodo punto nero e bianco</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Come vengono determinati i punti nero e bianco dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>punto nero e bianco ponderato</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Imposta i punti nero e bianco in modo ponderato dopo la fusione</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dinamica HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Quanto la fusione comprime la gamma tonale</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Alto contrasto</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Cerca una dinamica HDR ad alto contrasto</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Cerca una dinamica HDR equilibrata</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Cerca una dinamica HDR fortemente compressa</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La curva della dinamica HDR</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>La gamma dinamica dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dinamica: solo in modalità a piena dimensione</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dinamica:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Ottimizzazione della dinamica HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Si consiglia di eseguire l&apos;ottimizzazione della dinamica HDR in modalità anteprima. Attivarla nel frattempo?</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Calcola la media di tutte le esposizioni con lo stesso peso.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Raggio del calcolo in pixel</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Regolazione dell&apos;alone</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Riduce gli aloni sui bordi molto contrastati</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Intensità della riduzione del rumore nell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Notte-giorno</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Sposta la ponderazione verso le esposizioni più scure (notte) o più chiare (giorno)</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Leviga le mappe di ponderazione per transizioni più morbide tra le esposizioni</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Pondera ogni esposizione in base al suo contenuto informativo locale (entropia).</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distanza di luminanza</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Pondera in base alla distanza della luminanza dalla luminosità media.</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Mix di colori</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Pondera in base a un mix dei canali di colore.</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Entropia di luminanza</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Pondera in base a luminanza e contenuto informativo (entropia).</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminanza RGB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Pondera in base alla luminanza e ai canali RGB.</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Luminanza lineare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Pondera linearmente in base alla luminanza.</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>Luminanza logaritmica</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRloglinear</source>
        <translation>Pondera logaritmicamente in base alla luminanza.</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>Luminanza quadratica</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRquadriclinear</source>
        <translation>Pondera quadraticamente in base alla luminanza.</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Saturazione del colore</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRsatlig</source>
        <translation>Pondera in base alla saturazione del colore.</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>Distanza assoluta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRabsdist</source>
        <translation>Pondera in base alla distanza assoluta dalla luminosità media.</translation>
    </message>
    <message>
        <source>Luminanz-Schärfe</source>
        <translation>Nitidezza di luminanza</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRdetail</source>
        <translation>Privilegia l&apos;esposizione con la maggiore nitidezza di luminanza.</translation>
    </message>
    <message>
        <source>Farb-Schärfe</source>
        <translation>Nitidezza del colore</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRrgbdetail</source>
        <translation>Privilegia l&apos;esposizione con la maggiore nitidezza del colore.</translation>
    </message>
    <message>
        <source>Dia-Scan</source>
        <translation>Scansione diapositive</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgbabsdist</source>
        <translation>Per serie di esposizioni di diapositive scansionate.</translation>
    </message>
    <message>
        <source>Dia-Scan Intensiv</source>
        <translation>Scansione diapositive intensiva</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRmaxentropy</source>
        <translation>Per serie di esposizioni di diapositive scansionate, variante più marcata.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>HDR-Gamma</source>
        <translation>Gamma HDR</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR nella visualizzazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Usa OpenCL</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>disattivata</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Salva i livelli di annullamento nei progetti</translation>
    </message>
    <message>
        <source>maximale Undo Stufen</source>
        <translation>Livelli di annullamento massimi</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimitati</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Spazio libero minimo su disco</translation>
    </message>
    <message>
        <source>Vorschaugröße</source>
        <translation>Dimensione anteprima</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixel</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>Tooltips anzeigen</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>im Ordner des Quellbildes speichern</source>
        <translation>Salva nella cartella dell&apos;immagine sorgente</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>Präfix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualità del calcolo</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrica</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rotondo</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>squadrato</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Modalità di levigatura</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineare</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilineare</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilineare</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Curva di esposizione</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterazioni</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>massimo</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Usa SCA (Smart Colorspace Adaption)</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (tempo di calcolo maggiore)</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Jpeg Qualität</source>
        <translation>Qualità JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>file piccolo</translation>
    </message>
    <message>
        <source>Progressives Jpeg</source>
        <translation>JPEG progressivo</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG ottimizzato</translation>
    </message>
    <message>
        <source>TIFF Kompression</source>
        <translation>Compressione TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compresso</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>PNG Kompression</source>
        <translation>Compressione PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>massima</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlacciato</translation>
    </message>
    <message>
        <source>Erste Bildanzeige</source>
        <translation>Prima immagine visualizzata</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Immagine HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-elaborazione</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>Ripristina gli algoritmi HDR</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Ripristina i valori predefiniti del motore della grana</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Mostra sempre le richieste di conferma</translation>
    </message>
    <message>
        <source>Undo vor RAW-Anpassung</source>
        <translation>Punto di annullamento prima della regolazione RAW</translation>
    </message>
    <message>
        <source>Undo vor HDR-Painter</source>
        <translation>Punto di annullamento prima dell&apos;HDR Painter</translation>
    </message>
    <message>
        <source>Undo vor Sensorfehlerkorrektur</source>
        <translation>Punto di annullamento prima della correzione dei difetti del sensore</translation>
    </message>
    <message>
        <source>Undo vor selektivem Malen</source>
        <translation>Punto di annullamento prima della pittura selettiva</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Mostra la preparazione delle immagini all&apos;importazione</translation>
    </message>
    <message>
        <source>Point of Interest in voller Auflösung</source>
        <translation>Punto di interesse a piena risoluzione</translation>
    </message>
    <message>
        <source>Unterordner einbeziehen</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>Browser mit zuletzt genutztem Ordner starten</source>
        <translation>Apri il browser nell&apos;ultima cartella usata</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Ripristina i valori predefiniti delle preferenze</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Editor di immagini CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Editor di immagini LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Editor di immagini ELE11</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Immagini singole</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>estremo</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>supremo</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Inglese (Regno Unito)</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Inglese (USA)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spagnolo</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Si è verificato un errore: consultare il registro o continuare</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personalizza lo stile dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personalizza stile</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Scegli qui il colore di base dell&apos;interfaccia: fai clic o trascina nel campo dei colori.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Anteprima del colore scelto</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Design chiaro</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Mostra la variante chiara del campo dei colori</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Design arrotondato</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Angoli arrotondati per pulsanti, cornici e campi</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applica il colore e gli angoli scelti</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Chiudi la finestra senza modificare nulla</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Errore critico</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La memoria disponibile non è sufficiente.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La memoria disponibile non è sufficiente.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Rimozione dei pixel caldi</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>ottimizzazione delle aree scure</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcolo del bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcolo della riduzione del rumore</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Impossibile ricaricare il file immagine</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Il file immagine ricaricato non ha la risoluzione corrispondente</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Formato di file non supportato</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>Zu viele Projektteilnehmer: ein Objekt wird nicht in Projektdateien gespeichert.</source>
        <translation>Troppi partecipanti al progetto: un oggetto non viene salvato nei file di progetto.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME</source>
        <translation>HDR Lumentis 5</translation>
    </message>
    <message>
        <source>VERSION_PRO</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>V5.52.02653</source>
        <translation>V5.52.02653</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Sviluppo RAW</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Aggiornamento cronologia</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salvataggio immagine</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparazione immagini</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Allineamento immagini</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correzione fantasmi</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Creazione HDR</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Ottimizzazione dell&apos;esposizione</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Caricamento immagini</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inizializzazione del sistema</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>tempo di calcolo rimanente</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Barra spaziatrice per fermare</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Ottimizzazione anti-fantasma in corso</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creazione delle anteprime</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Attendere un momento</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creazione della galleria</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC per annullare</translation>
    </message>
</context>
</TS>
