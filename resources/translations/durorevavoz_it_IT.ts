<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Finestra di confronto</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Divisore verticale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Divisore orizzontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Divisore diagonale dall&apos;alto a destra al basso a sinistra</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Divisore diagonale dall&apos;alto a sinistra al basso a destra</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Scambia le immagini: inverti i due lati</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marcatura della luminanza attiva/disattiva</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Cambia la marcatura: fasce attorno ai cursori, tra i cursori, fuori dai cursori</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Soglie di luminanza: trascina i cursori; un doppio clic ripristina un cursore</translation>
    </message>
    <message>
        <source>HDR Compare Window Post Processing</source>
        <translation>Immagine HDR / post-elaborazione</translation>
    </message>
    <message>
        <source>HDR Compare Window Exposure Series</source>
        <translation>Serie di esposizioni / immagine HDR</translation>
    </message>
</context>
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
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Salvataggio del file di progetto.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressione dell&apos;immagine della serie di esposizioni</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Attendere prego</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Impossibile scrivere un file</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Progetto salvato</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Caricamento del file di progetto.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Impossibile caricare il progetto</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressione dell&apos;immagine della serie di esposizioni</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Impossibile leggere un file</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creazione delle immagini di anteprima</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creazione delle immagini sintetiche</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Progetto caricato</translation>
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
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Browser delle varianti</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Chiudi il browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Chiude il browser; senza un doppio clic su una variante resta la scelta precedente.</translation>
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
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>uguale</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>luminanza</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>congruenza</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>luminanza e congruenza</translation>
    </message>
    <message>
        <source>HDR WeightPreset Master dominant</source>
        <translation>master dominante</translation>
    </message>
    <message>
        <source>HDR WeightPreset Hell dominant</source>
        <translation>chiaro dominante</translation>
    </message>
    <message>
        <source>HDR WeightPreset Dunkel dominant</source>
        <translation>scuro dominante</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Preimpostazioni dei pesi</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Imposta in una volta i pesi globali di tutte le esposizioni</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Attiva o disattiva l&apos;esposizione per la fusione</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>La serie di esposizioni: ogni esposizione con la sua immagine, la mappa dei pesi, il colore dei pesi, il peso globale e il valore di esposizione. Le preimpostazioni dei pesi impostano tutti i pesi in una volta.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Serie di esposizioni con %n immagine</numerusform>
            <numerusform>Serie di esposizioni con %n immagini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Immagine dell&apos;esposizione: un clic la mostra nell&apos;anteprima, un secondo clic di nuovo il risultato</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Mappa dei pesi dell&apos;esposizione: un clic la mostra nell&apos;anteprima, un secondo clic di nuovo il risultato</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Colore per dipingere i pesi: rosso, verde o blu; un clic lo assegna o lo toglie</translation>
    </message>
    <message>
        <source>Tooltip Als Master setzen</source>
        <translation>Imposta questa esposizione come master</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Sintetica</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Esposizione sintetica: togliere la spunta ripristina l&apos;immagine del file o rimuove l&apos;esposizione</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Peso globale</translation>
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
        <source>tooltip Global weight slider</source>
        <translation>Peso dell&apos;esposizione nella fusione</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valore di esposizione</translation>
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
        <source>tooltip EV slider</source>
        <translation>Schiarisce o scurisce l&apos;esposizione; le esposizioni sintetiche vengono ricalcolate dal master</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>aggiungi immagine sintetica</translation>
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
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Salva maschera</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Salvataggio della maschera</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Salvataggio della mappa di profondità</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Salva file curva</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>File curva</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Carica file curva</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Memoria insufficiente per il salvataggio.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modalità esperto</translation>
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
    <message>
        <source>Lumentis Addon (*</source>
        <translation>Add-on Lumentis (*</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RIAVVIO necessario:</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht kopiert werden.</source>
        <translation>Impossibile copiare il file %1.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Questo add-on non è compatibile con</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Questo add-on richiede almeno la versione del programma</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>La versione del programma in uso è</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden.</source>
        <translation>Impossibile importare l&apos;add-on.</translation>
    </message>
    <message>
        <source>Das Addon nennt ungültige Dateinamen.</source>
        <translation>L&apos;add-on indica nomi di file non validi.</translation>
    </message>
    <message>
        <source>Die Dateiliste %1 konnte nicht geschrieben werden.</source>
        <translation>Impossibile scrivere l&apos;elenco dei file %1.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on importato</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>L&apos;add-on è stato importato correttamente.</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Per usare l&apos;add-on, chiudere il programma e riavviarlo.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Non è stato trovato alcun add-on importato.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Rimuovere davvero l&apos;add-on?</translation>
    </message>
    <message>
        <source>Für dieses Addon wurde keine Dateiliste gefunden; es wurde nichts entfernt.</source>
        <translation>Non è stato trovato alcun elenco dei file per questo add-on; non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig entfernt werden.</source>
        <translation>Impossibile rimuovere completamente l&apos;add-on.</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on rimosso</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>L&apos;add-on è stato rimosso correttamente.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Questa modifica avrà effetto al prossimo avvio dell&apos;applicazione principale.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>richiede</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>sono stati rilevati file modificati.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RIAVVIO necessario</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>attivazione</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>disattivazione</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informazioni sull&apos;add-on</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Elimina mappe dei pesi</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Eliminare davvero i pesi attuali?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>correzione automatica delle immagini fantasma</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Eliminare davvero i pesi attuali e sostituirli con una correzione automatica delle immagini fantasma?</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Ripristina punto di annullamento</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MioProgetto</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossibile sovrascrivere il progetto</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>I progetti di esempio non possono essere sovrascritti.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Spazio per l&apos;annullamento</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Resta poco spazio per ulteriori punti di annullamento. Pulire automaticamente i punti di annullamento?</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Carica esempio</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Carica progetto</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>File del progetto incompleti.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>I file del progetto non sono compatibili.</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Cronologia</translation>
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
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Esporta -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Termina e restituisci il risultato a Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Esporta -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Termina e restituisci il risultato a Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Esporta -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Termina e restituisci il risultato a Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annulla e torna all&apos;applicazione chiamante senza risultato</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>Profili di fusione HDR</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Scegli e applica un profilo di fusione salvato</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Salva le impostazioni HDR attuali come profilo di fusione</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Elimina il profilo di fusione scelto</translation>
    </message>
    <message>
        <source>Profil importieren</source>
        <translation>Importa profilo</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Importa profili di fusione da file</translation>
    </message>
    <message>
        <source>Profil exportieren</source>
        <translation>Esporta profilo</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Esporta in un file il profilo scelto con le impostazioni attuali</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Scegli profilo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Profilme benennen</source>
        <translation>Assegna un nome al profilo</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Inserisci un nome per il profilo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Profile aktiv</source>
        <translation>Nessun profilo attivo</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>Nessun profilo è scelto per l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Löschen eines Profiles</source>
        <translation>Eliminare un profilo</translation>
    </message>
    <message>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Vuoi eliminare il profilo &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Profile importieren</source>
        <translation>Importa profili</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Codice di errore</translation>
    </message>
    <message>
        <source>Kopieren fehlgeschlagen</source>
        <translation>copia non riuscita</translation>
    </message>
    <message>
        <source>Importierte Profile</source>
        <translation>Profili importati</translation>
    </message>
    <message>
        <source>Nicht importierte Profile</source>
        <translation>Profili non importati</translation>
    </message>
    <message>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Importazione dei profili di fusione</translation>
    </message>
    <message>
        <source>Keine Profil aktiv</source>
        <translation>Nessun profilo attivo</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>Nessun profilo è scelto per l&apos;esportazione.</translation>
    </message>
    <message>
        <source>MyProfile</source>
        <translation>MioProfilo</translation>
    </message>
    <message>
        <source>FusionProfile exportieren</source>
        <translation>Esporta profilo di fusione</translation>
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
        <source>beliebig</source>
        <translation>illimitati</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Spazio libero minimo su disco</translation>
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
        <source>kleine Datei</source>
        <translation>file piccolo</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG ottimizzato</translation>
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
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Mostra la preparazione delle immagini all&apos;importazione</translation>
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
    <message>
        <source>Einstellungen</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formati di file</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismi</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Conferma le preferenze e chiudi</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Annulla le modifiche e chiudi</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Applica le preferenze</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Cartelle predefinite</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Immagini risultato</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Cartella iniziale per i file di progetto</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Cartella iniziale per le serie di esposizioni</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Cartella iniziale per le immagini singole</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Cartella iniziale per le immagini risultato</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Scegli la cartella</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Opzioni gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valore gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Valore gamma per le immagini HDR</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Usato solo per i formati di immagine in virgola mobile.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Mostra le immagini HDR con questo gamma</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Richiede il riavvio del programma.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accelerazione GPU</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Attiva o disattiva OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponibile</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Mostra i suggerimenti</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Attiva o disattiva i suggerimenti</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compressione dei dati immagine in memoria e nei progetti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annullamento</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Salvataggio degli annullamenti</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Salva i livelli di annullamento con il file di progetto</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Livelli di annullamento massimi</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Numero massimo di livelli di annullamento conservati</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>I livelli di annullamento vengono rimossi se resta meno spazio libero</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Dimensione dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Dimensione dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Anteprima a piena risoluzione</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Anteprima piccola e veloce</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Dimensione dell&apos;anteprima in megapixel</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixel</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmi esterni</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Formato di esportazione:</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Tipo di file dell&apos;immagine trasmessa</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Salva i file esportati nella cartella originale</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Salva l&apos;immagine accanto all&apos;immagine sorgente, con prefisso e suffisso</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Prefisso:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Inserisci un prefisso</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffisso:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Inserisci un suffisso</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Identificatore dell&apos;editor di immagini, ad esempio com.example.editor</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Scegli l&apos;applicazione</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Questi valori influiscono sulla qualità e sulla durata di ogni calcolo.</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimo</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Dimensione del nucleo di calcolo</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forma del nucleo di calcolo</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Anteprima del nucleo di calcolo</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densità di campionamento del nucleo di calcolo</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Opzioni HDR</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Levigatura del calcolo HDR</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Curva di esposizione del calcolo HDR</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Anteprima della curva di esposizione</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Opzioni di tone mapping</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Numero di passaggi di tone mapping</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversione della luminanza</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Ricava i pesi da ogni immagine</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Ricava i pesi per ogni pixel</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pesi di luminanza predefiniti</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Quota del rosso nella luminanza</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Quota del verde nella luminanza</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Quota del blu nella luminanza</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Cerchio dei colori</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Cerchio dei colori in scala di grigi con i pesi impostati</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualità dei file JPEG salvati</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Salva i file JPEG con codifica ottimizzata</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Salva JPEG progressivo</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Salva i file JPEG in modalità progressiva</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compressione dei file TIFF salvati</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compressione dei file PNG salvati</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Salva i file PNG interlacciati</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Visualizzazione principale</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Prima immagine mostrata:</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Cosa viene mostrato per primo dopo il caricamento di una serie</translation>
    </message>
    <message>
        <source>HDR-Algorithmen</source>
        <translation>Algoritmi HDR</translation>
    </message>
    <message>
        <source>tooltip HDR-Algorithmen</source>
        <translation>Reimposta le impostazioni HDR a ogni nuovo progetto</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-elaborazione</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Reimposta la grana a ogni nuovo progetto</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Richieste di conferma</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Chiedi prima di eliminare o reimpostare</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Punti di annullamento automatici</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Punto di annullamento automatico prima dello sviluppo RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Punto di annullamento prima dell&apos;apertura della regolazione RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Punto di annullamento automatico prima del pennello HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Punto di annullamento prima di dipingere i pesi</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Punto di annullamento automatico prima della correzione dei difetti del sensore</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Punto di annullamento prima dell&apos;apertura della correzione del sensore</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Punto di annullamento automatico prima della pittura selettiva</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Punto di annullamento prima dell&apos;apertura della pittura selettiva</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparazione delle immagini</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Mostra la preparazione prima di caricare le immagini trasmesse</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Salvataggio delle immagini</translation>
    </message>
    <message>
        <source>Point of Interest</source>
        <translation>Punto di interesse</translation>
    </message>
    <message>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>Passa automaticamente alla piena risoluzione all&apos;attivazione</translation>
    </message>
    <message>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Calcola il punto di interesse a piena risoluzione</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Browser di immagini / elaborazione in batch</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Avvia il browser di immagini con l&apos;ultima cartella usata</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Il browser di immagini apre l&apos;ultima cartella usata</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Attiva &apos;Includi sottocartelle&apos; nel browser di immagini / elaborazione in batch</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Includi le sottocartelle durante la scansione</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nuova lingua sarà attiva dopo il riavvio del programma.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Disattivare le richieste di conferma è pericoloso.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>nomefile</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>L&apos;identificatore dell&apos;applicazione non è stato trovato.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>Programma: cartelle iniziali delle finestre dei file e lingua dell&apos;interfaccia. </translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>I suggerimenti spiegano i comandi. </translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>Il gamma HDR vale per i formati in virgola mobile. </translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>Una compressione maggiore risparmia memoria e richiede tempo. </translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>I livelli di annullamento possono essere salvati con il progetto e limitati. </translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>La dimensione dell&apos;anteprima regola velocità e nitidezza della visualizzazione.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>Calcolo: dimensione e forma del nucleo di calcolo, campionamento, levigatura, curva di esposizione e pesi della luminanza.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>Formati di file: opzioni per i file JPEG, TIFF e PNG.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>Automatismi: ciò che il programma fa da sé, come creare punti di annullamento o reimpostare le impostazioni.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attenzione: la densità di campionamento di livello 5 allunga molto i calcoli.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attenzione: la densità di campionamento di livello 6 allunga moltissimo i calcoli.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visualizzatore panoramico</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Riporta la vista alla posizione iniziale</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverti la direzione verticale del mouse</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverti la direzione orizzontale del mouse</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Avvia o ferma il giro automatico del panorama</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Chiudi il visualizzatore panoramico</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Sovraesposta</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sottoesposta</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Comprimi molto</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Sovraespandi</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombre profonde</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Opera d&apos;arte</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Invertita</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Toni medi</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Estremi</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Crescita costante</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Taglia gli estremi</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Proteggi le luci</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Proteggi le ombre</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Proteggi luci e ombre</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centrata</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Scegli la posizione nell&apos;anteprima</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copia la curva negli appunti</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Incolla la curva dagli appunti</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Salva la curva in un file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Carica una curva da un file</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Mostra tutte le categorie</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Bordi e rumore</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Solo effetti adatti ai panorami</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Nascondi tutte le categorie</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finalizza</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Mostra gli strumenti per rifinire l&apos;immagine.</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Mostra tutti gli effetti e i loro parametri.</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappatura tonale</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>I metodi di mappatura tonale: doppio clic per aggiungerne uno.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtri di post-elaborazione</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Gli effetti: doppio clic per aggiungerne uno; il menu contestuale sceglie le categorie.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Mostra gli effetti di ogni importanza.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Mostra solo gli effetti più importanti.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Mostra solo gli effetti di importanza media.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Mostra solo gli effetti speciali.</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Mostra solo gli effetti il cui nome contiene il testo.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtri scelti</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Gli effetti applicati nel loro ordine: trascina per riordinare, doppio clic per rimuovere.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modalità panorama a 360 gradi</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Tratta i bordi sinistro e destro dell&apos;immagine come uniti.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Mostra o nasconde il raggio dell&apos;effetto nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppia intensità</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubico</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclideo</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negazione</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addizione inversa</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Scherma</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Luce soffusa</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Luce lineare</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Luce vivida</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Luce puntiforme</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colore scherma</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colore brucia</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Scherma lineare</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Brucia lineare</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Rifletti</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Espandi colore</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Comprimi colore</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Miscela netta</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Divisione quadratica</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Fenice</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Dominanza delle ombre</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Dominanza dei mezzitoni</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Dominanza delle luci</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Dominanza dei grigi</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Dominanza dei colori</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canale rosso</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canale verde</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canale blu</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Senza canale rosso</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Senza canale verde</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Senza canale blu</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>Nessun parametro disponibile</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Mostra il risultato in tutti i metodi di fusione affiancati.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacità dell&apos;effetto sull&apos;immagine.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifica la maschera dell&apos;effetto.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copia la maschera.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Incolla la maschera copiata.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Sceglie una maschera predefinita.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Cancella la maschera.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Sceglie la texture.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Riproduce i valori di questo cursore nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Attiva tutti gli effetti scelti</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Attiva tutti gli effetti fino a quello selezionato</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Attiva solo l&apos;effetto selezionato</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Disattiva tutti gli effetti scelti</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Rimuovi effetto</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Rimuovere l&apos;effetto &quot;%1&quot; dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Rimuovi tutti gli effetti</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Rimuovere tutti gli effetti dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effetto livello: </translation>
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
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Riproduzione in tempo reale</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La riproduzione in tempo reale funziona solo in modalità anteprima. Attivare la modalità anteprima?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Incolla forme</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Incollare tutte le forme dagli appunti?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Elimina tutte le forme</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Rimuovere tutte le forme di questo effetto?</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>In modalità esperto componete gli effetti del preset scelto: un doppio clic su un effetto della lista lo aggiunge ai filtri scelti, che agiscono sull&apos;immagine dall&apos;alto verso il basso. I pulsanti con il simbolo del browser mostrano l&apos;immagine in ogni scelta di una casella una accanto all&apos;altra. </translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>I pulsanti di riproduzione accanto ai cursori percorrono una volta l&apos;intervallo di un cursore e mostrano il risultato in tempo reale. </translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>In modalità panorama vengono offerti solo effetti adatti ai panorami a 360 gradi, e i loro bordi si uniscono senza giunture.</translation>
    </message>
    <message>
        <source>Keine Profile vorhanden</source>
        <translation>Nessun profilo disponibile</translation>
    </message>
    <message>
        <source>Es sind keine Profile für die Anzeige vorhanden.</source>
        <translation>Non ci sono profili da visualizzare.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
    <name>HDRShortcutWindow</name>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Pagina iniziale (nuovo progetto)</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Salva progetto con nome</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Carica immagine singola</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Carica serie di esposizioni</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Salva immagine risultato</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Apri immagine risultato esternamente</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Esporta serie di esposizioni</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Imposta punto di annullamento</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Carica punto di annullamento</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Mostra timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Regolazione RAW</translation>
    </message>
    <message>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Modifica serie di esposizioni</translation>
    </message>
    <message>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Modifica mappe di peso</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/post-elaborazione</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Sviluppo RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Ripristina finestre</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Home page di HDR Lumentis</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Informazioni su HDR Lumentis</translation>
    </message>
    <message>
        <source>[Menu]showInfoAct</source>
        <translation>Finestra informazioni</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Informazioni EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Mostra/nascondi interfaccia</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Colore della cornice</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Blocca lente</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Vai alla fine</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Voce precedente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Voce successiva</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Vai al centro</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Seleziona variante</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Colore rosso</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Colore verde</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Colore blu</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Ammorbidisci</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Appiattisci</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Pennello più piccolo</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Pennello più grande</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Dimensione pennello piccola</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Dimensione pennello da piccola a media</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Dimensione pennello media</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Dimensione pennello da media a grande</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Dimensione pennello grande</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Rimuovi i fantasmi dall&apos;intera immagine</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Cancella l&apos;intera immagine</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Pittura: aggiungi</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Pittura: aggiungi limitato</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Pittura: sottrai</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Pittura: sottrai limitato</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Pittura: smussa</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Pittura: preleva valore</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Pittura: riempi</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pennello: riempi</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pennello: rilevamento bordi</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pennello più piccolo</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pennello più grande</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Riduci opacità</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Aumenta opacità</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Riduci rilevamento bordi</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Aumenta rilevamento bordi</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Riduci morbidezza</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Aumenta morbidezza</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Attiva/disattiva opacità maschera</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Seleziona precedente</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Seleziona successivo</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Correzioni sì/no</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nuova correzione</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Elimina correzione selezionata</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Aumenta dimensione</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Riduci dimensione</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Seleziona precedente</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Seleziona successivo</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Elimina geometria selezionata</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Non mostrare geometrie</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Mostra geometria selezionata</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Mostra tutte le geometrie</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Regolazione RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Browser della cronologia</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Browser delle varianti</translation>
    </message>
    <message>
        <source>Category [PaintToolBar]</source>
        <translation>Pittura delle mappe di peso</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Regolazioni locali</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Graffi &amp; difetti del sensore</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Apri la panoramica come pagina web nel browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Esci dalla finestra delle scorciatoie</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Panoramica delle scorciatoie da tastiera</translation>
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
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistiche d&apos;uso</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Esci dalla finestra delle statistiche</translation>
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
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Carica questo punto di annullamento</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Elimina questo punto di annullamento</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Elimina un punto di annullamento</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Undo-Ordner %1 konnte nicht umbenannt werden. Der Undo-Punkt wurde nicht gelöscht.</source>
        <translation>Impossibile rinominare la cartella di annullamento %1. Il punto di annullamento non è stato eliminato.</translation>
    </message>
    <message>
        <source>Der Undo-Ordner %1 konnte nicht vollständig gelöscht werden.</source>
        <translation>Impossibile eliminare completamente la cartella di annullamento %1.</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>voce di annullamento</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>voci di annullamento</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibili</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Eliminare davvero questo punto di annullamento?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Aggiungi</translation>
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
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mappatura tonale Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Applica l&apos;effetto «Mappatura tonale Fattal».</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Raggio: trascina il cursore o digita un valore.</translation>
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
        <source>tooltip Intensität</source>
        <translation>Intensità: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compressione delle luci</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>tooltip Lichtkompression</source>
        <translation>Compressione delle luci: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macrodettaglio</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Macrodettaglio: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdettaglio</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Microdettaglio: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Mascheratura</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Curva che regola l&apos;intensità dell&apos;effetto nelle zone scure e chiare.</translation>
    </message>
    <message>
        <source>tooltip Ebenenmodus</source>
        <translation>Come il risultato dell&apos;effetto si fonde con l&apos;immagine sottostante.</translation>
    </message>
    <message>
        <source>tooltip Maske</source>
        <translation>Le zone su cui agisce l&apos;effetto.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Mappatura tonale media</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Applica l&apos;effetto «Mappatura tonale media».</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Mappatura tonale esponente medio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Applica l&apos;effetto «Mappatura tonale esponente medio».</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mappatura tonale sigmoide</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Applica l&apos;effetto «Mappatura tonale sigmoide».</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Mappatura tonale surreale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Applica l&apos;effetto «Mappatura tonale surreale».</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Mappatura tonale quoziente</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Applica l&apos;effetto «Mappatura tonale quoziente».</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Mappatura tonale luminanza del gradiente</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Applica l&apos;effetto «Mappatura tonale luminanza del gradiente».</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Mappatura tonale gradiente costante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Applica l&apos;effetto «Mappatura tonale gradiente costante».</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Mappatura tonale gradiente medio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Applica l&apos;effetto «Mappatura tonale gradiente medio».</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Mappatura tonale intensa</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Applica l&apos;effetto «Mappatura tonale intensa».</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Mappatura tonale Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Applica l&apos;effetto «Mappatura tonale Retinex».</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Qualità: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Mappatura tonale costanza del colore</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Applica l&apos;effetto «Mappatura tonale costanza del colore».</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Mappatura tonale iterativa contrasto</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Applica l&apos;effetto «Mappatura tonale iterativa contrasto».</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Mappatura tonale iterativa brillantezza</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Applica l&apos;effetto «Mappatura tonale iterativa brillantezza».</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast HD</source>
        <translation>Mappatura tonale iterativa contrasto HD</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterHDcontrast</source>
        <translation>Applica l&apos;effetto «Mappatura tonale iterativa contrasto HD».</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz HD</source>
        <translation>Mappatura tonale iterativa brillantezza HD</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterHDbrillance</source>
        <translation>Applica l&apos;effetto «Mappatura tonale iterativa brillantezza HD».</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Applica l&apos;effetto «Nitidezza».</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Forza: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore».</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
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
        <source>tooltip Schärfe</source>
        <translation>Nitidezza: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Riduzione del rumore (min-max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (min-max)».</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Contrasto locale (maschera)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Applica l&apos;effetto «Contrasto locale (maschera)».</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Dettagli: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Ammorbidisci la maschera</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Ammorbidisci la maschera: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Aggiungi luminanza</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>più</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Aggiungi luminanza: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverti la maschera</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Inverti la maschera: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Mostra la maschera</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>pieno</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Mostra la maschera: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contrasto locale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Applica l&apos;effetto «Contrasto locale».</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Velatura luminosa</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Applica l&apos;effetto «Velatura luminosa».</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contorno locale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Applica l&apos;effetto «Contorno locale».</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contrasto morbido</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Applica l&apos;effetto «Contrasto morbido».</translation>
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
        <translation>Levigatura: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Dettagli morbidi</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Applica l&apos;effetto «Dettagli morbidi».</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Regolazione della luce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Applica l&apos;effetto «Regolazione della luce».</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Nitidezza della luce</translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation>Nitidezza della luce: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Punto dell&apos;immagine in cui l&apos;effetto è centrato.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Sfumatura di luminosità</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Applica l&apos;effetto «Sfumatura di luminosità».</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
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
        <source>tooltip Helligkeit</source>
        <translation>Luminosità: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation>Morbidezza: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Applica l&apos;effetto «Vignettatura».</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>soggetto</translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation>Proporzioni: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Colore con cui l&apos;effetto è tinto.</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Esponi il centro</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Applica l&apos;effetto «Esponi il centro».</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>tooltip Mitte</source>
        <translation>Centro: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>tooltip Ränder</source>
        <translation>Bordi: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>tooltip Aspekt</source>
        <translation>Aspetto: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Curva di gradazione</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Applica l&apos;effetto «Curva di gradazione».</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Curva che assegna a ogni luminosità una nuova.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco ponderato</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Applica l&apos;effetto «Punto nero/bianco ponderato».</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Estensione: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Equalizzazione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Applica l&apos;effetto «Equalizzazione dell&apos;istogramma».</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Gradazione dei canali colore</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Applica l&apos;effetto «Gradazione dei canali colore».</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Curva del canale rosso.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Curva del canale verde.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Curva del canale blu.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Intensità del colore</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Applica l&apos;effetto «Intensità del colore».</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Applica l&apos;effetto «Mandelbrot».</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Zoom: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>links</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>tooltip Drehung</source>
        <translation>Rotazione: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterazioni</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>poche</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>molte</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Iterazioni: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosione</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Applica l&apos;effetto «Erosione».</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatazione</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Applica l&apos;effetto «Dilatazione».</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Applica l&apos;effetto «Doppler».</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dithering (Floyd–Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Applica l&apos;effetto «Dithering (Floyd–Steinberg)».</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Riduzione del rumore (mediana)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (mediana)».</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Riduzione del rumore (riempimento)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (riempimento)».</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>tooltip Grenzwert</source>
        <translation>Soglia: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>tooltip Glätten</source>
        <translation>Levigatura: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Riduzione del rumore (varianza)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (varianza)».</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Riduzione del rumore (iterativa)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (iterativa)».</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Curva di gradazione (logaritmica)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Applica l&apos;effetto «Curva di gradazione (logaritmica)».</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Regola i toni</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Applica l&apos;effetto «Regola i toni».</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>Ombre profonde</translation>
    </message>
    <message>
        <source>tooltip tiefe Schatten</source>
        <translation>Ombre profonde: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Ombre: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>Ombre chiare</translation>
    </message>
    <message>
        <source>tooltip helle Schatten</source>
        <translation>Ombre chiare: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>Mezzitoni scuri</translation>
    </message>
    <message>
        <source>tooltip dunkle Mitteltöne</source>
        <translation>Mezzitoni scuri: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>Mezzitoni chiari</translation>
    </message>
    <message>
        <source>tooltip helle Mitteltöne</source>
        <translation>Mezzitoni chiari: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>Alte luci scure</translation>
    </message>
    <message>
        <source>tooltip dunkle Lichter</source>
        <translation>Alte luci scure: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Alte luci</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Alte luci: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>Alte luci chiare</translation>
    </message>
    <message>
        <source>tooltip helle Lichter</source>
        <translation>Alte luci chiare: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosità dinamica</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Applica l&apos;effetto «Luminosità dinamica».</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation>Compressione: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco manuale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Applica l&apos;effetto «Punto nero/bianco manuale».</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto nero</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Punto nero: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto bianco</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Punto bianco: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco automatico</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Applica l&apos;effetto «Punto nero/bianco automatico».</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Regola i percentili</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Applica l&apos;effetto «Regola i percentili».</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Mezzitoni: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correzione del bianco</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Applica l&apos;effetto «Correzione del bianco».</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Bianco: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Ciano: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Magenta: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Giallo: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Nero: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recupera le alte luci</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Applica l&apos;effetto «Recupera le alte luci».</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Contrasto: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosità contrasto gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Applica l&apos;effetto «Luminosità contrasto gamma».</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correzione gamma</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Correzione gamma: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Nitidezza luminanza (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Applica l&apos;effetto «Nitidezza luminanza (HD)».</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Nitidezza luminanza (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Applica l&apos;effetto «Nitidezza luminanza (UHD)».</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Nitidezza crominanza (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Applica l&apos;effetto «Nitidezza crominanza (HD)».</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Riduzione del rumore di crominanza (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore di crominanza (HD)».</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Riduzione del rumore di luminanza (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore di luminanza (HD)».</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Riduzione del rumore di luminanza (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore di luminanza (UHD)».</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Riduzione del rumore di luminanza (HD iterativa)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore di luminanza (HD iterativa)».</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Nitidezza adattiva</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Applica l&apos;effetto «Nitidezza adattiva».</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefatti</translation>
    </message>
    <message>
        <source>tooltip Artefakte</source>
        <translation>Artefatti: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>tooltip Rauschreduktion</source>
        <translation>Riduzione del rumore: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Correzione del colore</translation>
    </message>
    <message>
        <source>tooltip Farbkorrektur</source>
        <translation>Correzione del colore: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Riduzione del rumore (ammorbidire)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (ammorbidire)».</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contorni</translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation>Contorni: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Nitidezza HD a gradiente</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Applica l&apos;effetto «Nitidezza HD a gradiente».</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Riduci il mosso</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Applica l&apos;effetto «Riduci il mosso».</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Riduzione del rumore (levigatura delle superfici)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (levigatura delle superfici)».</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Riduzione del rumore (bande)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (bande)».</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Riduzione delle nuvole di colore</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Applica l&apos;effetto «Riduzione delle nuvole di colore».</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Riduzione del rumore (colore)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore (colore)».</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Ripristina i dettagli</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Applica l&apos;effetto «Ripristina i dettagli».</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation>Direzione: traccia una linea nell&apos;immagine lungo il movimento.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Nitidezza luminanza (HD, maschera)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Riduzione del rumore di luminanza (HD, maschera)</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Forza della nitidezza: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Qualità: aree di ricerca più grandi rendono la nitidezza più precisa ma richiedono più tempo.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenstärke</source>
        <translation>Quanto finemente la maschera coglie i dettagli: valori alti includono anche strutture deboli.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenglättung</source>
        <translation>Ammorbidisce la maschera perché la nitidezza entri e sfumi dolcemente.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenHelligkeit</source>
        <translation>Aggiunge alla maschera le zone chiare (a destra) o scure (a sinistra).</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenInvers</source>
        <translation>Inverte la maschera: vengono rese nitide le zone uniformi.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeShow</source>
        <translation>Mostra la maschera come immagine in grigio sul risultato.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Curva che regola quanto vengono rese nitide le zone scure e chiare.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Come il risultato dell&apos;effetto si fonde con l&apos;immagine sottostante.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Le zone su cui agisce l&apos;effetto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Applica l&apos;effetto «Nitidezza luminanza (HD, maschera)».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Applica l&apos;effetto «Riduzione del rumore di luminanza (HD, maschera)».</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversione in scala di grigi</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Applica l&apos;effetto «Conversione in scala di grigi».</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Quota di rosso</translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation>Quota di rosso: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Quota di giallo</translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation>Quota di giallo: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Quota di verde</translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation>Quota di verde: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Quota di ciano</translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation>Quota di ciano: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Quota di blu</translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation>Quota di blu: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Quota di viola</translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation>Quota di viola: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Applica l&apos;effetto «Bianco e nero».</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Applica l&apos;effetto «Bleach bypass».</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturazione</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Desaturazione: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Aggiungi grana</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Applica l&apos;effetto «Aggiungi grana».</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>tooltip Körnung</source>
        <translation>Grana: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grana frattale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Applica l&apos;effetto «Grana frattale».</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip ISO</source>
        <translation>ISO: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Casualità</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Casualità: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grana analogica</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Applica l&apos;effetto «Grana analogica».</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossa</translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation>Tipo: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Dimensione: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Contorno morbido</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Applica l&apos;effetto «Contorno morbido».</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Distribuzione della luce ai bordi</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Applica l&apos;effetto «Distribuzione della luce ai bordi».</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation>Sinistra: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation>Destra: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation>Alto: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation>Basso: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Contrasto di luminanza</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Applica l&apos;effetto «Contrasto di luminanza».</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Regola luci/ombre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Applica l&apos;effetto «Regola luci/ombre».</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Taglia le alte luci</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Taglia le alte luci: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Taglia le ombre</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Taglia le ombre: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Regola le alte luci</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Regola le alte luci: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Regola le ombre</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Regola le ombre: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Uniforma la luminosità</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Applica l&apos;effetto «Uniforma la luminosità».</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Colore di base</translation>
    </message>
    <message>
        <source>tooltip Basisfarbe</source>
        <translation>Colore di cui si uniforma la luminosità.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Riduci la foschia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Applica l&apos;effetto «Riduci la foschia».</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Rinforzo dei bordi</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Applica l&apos;effetto «Rinforzo dei bordi».</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Rinforzo dei bordi per tonalità</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Applica l&apos;effetto «Rinforzo dei bordi per tonalità».</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Rinforzo artistico dei bordi</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Applica l&apos;effetto «Rinforzo artistico dei bordi».</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>tooltip Detail</source>
        <translation>Dettaglio: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Riduzione rumore del cielo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Applica l&apos;effetto «Riduzione rumore del cielo».</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Colore del cielo</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Colore del cielo: vengono levigate solo le zone di questa tonalità.</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Riduci artefatti</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Applica l&apos;effetto «Riduci artefatti».</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation>Correzione: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersione</translation>
    </message>
    <message>
        <source>tooltip Streuung</source>
        <translation>Dispersione: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>tooltip Dither</source>
        <translation>Dithering: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Riduci il mosso</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Applica l&apos;effetto «Riduci il mosso».</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Mosso</translation>
    </message>
    <message>
        <source>tooltip Verwacklung</source>
        <translation>Mosso: trascina il cursore o digita un valore.</translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finezza</translation>
    </message>
    <message>
        <source>tooltip Feinheit</source>
        <translation>Finezza: trascina il cursore o digita un valore.</translation>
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
    <message>
        <source>Maske speichern</source>
        <translation>Salva maschera</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Pulizia dei dati di annullamento</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Carica progetto</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Ripristino dei punti di annullamento</translation>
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
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Avvii del programma</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Caricamento &amp; salvataggio</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Immagini singole caricate</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Serie di esposizioni caricate</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Immagini risultato salvate</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Progetti esistenti caricati</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nuovi progetti creati</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>File immagine caricati in serie di esposizioni</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Numero medio di file immagine per serie di esposizioni</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Numero massimo di file immagine in una serie di esposizioni</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>File immagine più grande caricato (in megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>File immagine inviati a programmi esterni</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Belichtungsreihen</source>
        <translation>Serie di esposizioni inviate a programmi esterni</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>File immagine importati dal plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Punti di ripristino salvati</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Punti di ripristino caricati</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Immagini singole caricate con trascinamento</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Serie di esposizioni caricate con trascinamento</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Progetti caricati con trascinamento</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Cartelle caricate con trascinamento</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-elaborazione &amp; preimpostazioni</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcolo più lungo (in secondi)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Modalità animazione in tempo reale</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Preimpostazioni create</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Preimpostazioni eliminate</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Preimpostazioni importate</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Preimpostazioni esportate</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Preimpostazioni rinominate</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Combinatore di preimpostazioni</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Uso dei moduli</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Browser immagini aperto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Elaborazione in serie aperta</translation>
    </message>
    <message>
        <source>HDR-Painter aktiviert</source>
        <translation>Pittore HDR attivato</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Visualizzatore panorama aperto</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informazioni EXIF aperte</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Sviluppo RAW aperto</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correzione graffi &amp; difetti del sensore aperta</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Regolazioni locali aperte</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Browser della cronologia aperto</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>Dinamica HDR automatica &apos;Alto contrasto&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>Dinamica HDR automatica &apos;Ottimale&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>Dinamica HDR automatica &apos;Compressa&apos;</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Visualizzazione pixel limite vista</translation>
    </message>
    <message>
        <source>Luminance-Map angesehen</source>
        <translation>Mappa di luminanza vista</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Impostazioni aperte</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark aperto</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Guida aperta</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Home page visitata</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Pagina degli aggiornamenti visitata</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Finestra Informazioni mostrata</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Finestre ripristinate</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Funzioni aggiuntive</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Immagini di ingresso ritagliate</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Serie di esposizioni specchiata orizzontalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Serie di esposizioni specchiata verticalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Serie di esposizioni ruotata a sinistra</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Serie di esposizioni ruotata a destra</translation>
    </message>
    <message>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Spostamenti allineati successivamente</translation>
    </message>
    <message>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotazione allineata successivamente</translation>
    </message>
    <message>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom allineato successivamente</translation>
    </message>
    <message>
        <source>Mikrodetails nachträglich ausgerichtet</source>
        <translation>Microdettagli allineati successivamente</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Attiva tutti</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Attiva fino a questo</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Attiva solo questo</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Disattiva tutti</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>All&apos;inizio dell&apos;elenco</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Alla fine dell&apos;elenco</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Rimuovi tutti</translation>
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
