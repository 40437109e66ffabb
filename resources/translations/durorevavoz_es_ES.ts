<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>se ha alineado correctamente</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>no hay suficiente memoria libre</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contiene un puntero nulo</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contiene muy poca información</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>no necesita alineación</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>no se ha logrado ninguna mejora</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculando la alineación de rotación</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculando la alineación por desplazamiento</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculando la alineación de zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculando la alineación de detalles</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculando la alineación de microdetalles</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Se ha alcanzado el número máximo de archivos de imagen que se pueden cargar.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>El archivo de imagen cargado no tiene la resolución correspondiente.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>La resolución del archivo de imagen cargado es demasiado baja.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparando la imagen</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>No se han podido cargar todas las imágenes.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculando la alineación de las imágenes</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Reexponiendo temporalmente la imagen maestra</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alineación de imágenes</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>se reexpone temporalmente</translation>
    </message>
    <message>
        <source>Die Bildausrichtung wurde abgebrochen.</source>
        <translation>Se ha cancelado la alineación de las imágenes.</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Eliminando las zonas innecesarias</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restaurando la imagen maestra</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creando la vista previa de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detectando imágenes fantasma</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Suavizando las zonas fantasma</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculando la imagen HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creando los mapas de ponderación</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalizando los mapas de ponderación</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Suavizando los mapas de ponderación</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusionando la serie de exposiciones</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Eliminando el ruido de la imagen HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco automático</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creando el mapa de luminancia</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Cálculo HDR finalizado</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculando la optimización de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determinando las exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimización de la serie de exposiciones finalizada</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Cargando imagen</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Comprobando archivo</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>El archivo no es una imagen</translation>
    </message>
    <message>
        <source>EXIF-Daten beschädigt</source>
        <translation>Datos EXIF dañados</translation>
    </message>
    <message>
        <source>Datei ist beschädigt</source>
        <translation>El archivo está dañado</translation>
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
        <translation>Versión del cliente</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Se ha producido un error grave de memoria</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Se ha producido un error grave</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Se ha guardado un archivo de proyecto - este proyecto se cargará automáticamente en el próximo inicio normal del programa.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Abrir la posición GPS en el mapa</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Abre la posición GPS de la imagen maestra en un mapa web</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Mostrar la curva de luminancia</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Mostrar el canal rojo</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Mostrar el canal verde</translation>
    </message>
    <message>
        <source>B</source>
        <translation>A</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Mostrar el canal azul</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>acumulativo</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Mostrar el histograma acumulado</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Modo de vista previa sí/no</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Cálculo en tiempo real sí/no</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Visualización suavizada de la imagen sí/no</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Mostrar píxeles recortados</translation>
    </message>
    <message>
        <source>Luminance Map anzeigen</source>
        <translation>Mostrar el mapa de luminancia</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Mostrar/ocultar funciones adicionales</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recortar la serie de exposiciones</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Girar 90 grados a la izquierda</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Girar 90 grados a la derecha</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Alineación: desplazamiento</translation>
    </message>
    <message>
        <source>Align Rotate</source>
        <translation>Alineación: rotación</translation>
    </message>
    <message>
        <source>Align Zoom</source>
        <translation>Alineación: zoom</translation>
    </message>
    <message>
        <source>Align MikroDetail</source>
        <translation>Alineación: microdetalles</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Stab</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Tooltip Brushtype</source>
        <translation>Forma del pincel</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Opacidad del pincel</translation>
    </message>
    <message>
        <source>Brushsize</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>tooltip m_pBrushSlider</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Poner la ponderación a cero</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Ponderación</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>nula</translation>
    </message>
    <message>
        <source>full</source>
        <translation>plena</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Ponderación con la que pinta el pincel</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Poner la ponderación al máximo</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Startseite</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Cargar imagen individual...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Cargar serie de exposiciones...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Explorador de series de exposiciones...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Mostrar historial...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Guardar imagen final...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Abrir la imagen final externamente</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Exportar serie de exposiciones...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Abrir proyecto...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Guardar proyecto como...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Ajuste RAW</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Editar serie de exposiciones</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Editar mapas de ponderación</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mapeo tonal/posprocesado</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Ventana de información</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Mostrar/ocultar interfaz</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Estilo 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Estilo 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Estilo 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Estilo 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Estilo 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Estilo 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Estilo 7</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Fuente pequeña</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Fuente mediana</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Fuente grande</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Restablecer ventanas</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR + Tonemapping)...</source>
        <translation>Procesamiento por lotes (HDR + mapeo tonal)...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR)...</source>
        <translation>Procesamiento por lotes (HDR)...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Revelado RAW...</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Establecer punto de deshacer</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importar complemento</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Quitar complemento</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Información de complementos</translation>
    </message>
    <message>
        <source>HDR Lumentis Homepage</source>
        <translation>Sitio web de HDR Lumentis</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Atajos de teclado...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Formatos RAW...</translation>
    </message>
    <message>
        <source>Über HDR Lumentis...</source>
        <translation>Acerca de HDR Lumentis...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Lumentis&apos;-Produktfamilie.</source>
        <translation>Envía la imagen actual a la aplicación seleccionada de la familia de productos &apos;Lumentis&apos;.</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Reproductor de secuencias de imágenes</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visor de panoramas</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Ventana de comparación</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Lumentis&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Elija una aplicación de la familia de productos &apos;Lumentis&apos; para el envío.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Proyectos...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Estilos...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Tamaño de fuente...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Funciones de imagen</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Herramientas de pintura</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung und der Belichtungsreihen-Browser sind in dieser Ausgabe nicht verfügbar.</source>
        <translation>El procesamiento por lotes y el explorador de series de exposiciones no están disponibles en esta edición.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Proyecto no guardado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>El tamaño de la imagen no se puede cambiar en el modo de complemento de filtro.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>No se pueden cargar nuevos datos de imagen en el modo de complemento de filtro.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>El procesamiento por lotes no se puede iniciar en el modo de complemento de filtro.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Los exploradores de imágenes no se pueden usar en el modo de complemento de filtro.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Los datos de imagen del complemento de filtro no se pueden cargar en el modo independiente. Cierre el modo independiente.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En el modo de complemento de filtro, los datos de imagen solo se pueden enviar al complemento de filtro.</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Carga rechazada</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No se pueden cargar nuevos datos de imagen durante un cálculo.</translation>
    </message>
    <message>
        <source>HomepageURL HDR PRO</source>
        <translation>hdr-lumentis-5-pro</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://www.lumentis.example/es/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Cargar imagen individual</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Cargar serie de exposiciones</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Se pueden cargar como máximo %1 imágenes.</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculando el posprocesado</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MiImagen</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Guardar imagen final</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>¡Modo de vista previa! ¿Recalcular antes del envío?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>¡Modo de vista previa! ¿Recalcular?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparando el guardado.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>No hay suficiente memoria para guardar.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>HDR-Lumentis Projektdatei</source>
        <translation>Archivo de proyecto de HDR Lumentis</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Proyecto guardado automáticamente</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Se ha encontrado un proyecto guardado automáticamente. ¿Desea cargarlo?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Color del marco: ambiente</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Color del marco: tarjeta gris</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>se guarda como .tif de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>se guarda como .png de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>se guarda como .jpg de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>se guarda como .tiff de 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>se guarda como .png de 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>se guarda como .jp2 de 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>se guarda como .ppm de 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>se guarda como HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>se guarda como OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>se guarda como .tif32 de 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>se guarda como .pfm de 32 bits.</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Color de ponderación rojo</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Color de ponderación verde</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Color de ponderación azul</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Suavizar</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Aplanar</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Eliminar fantasmas de toda la imagen</translation>
    </message>
    <message>
        <source>painter Panorama Mode</source>
        <translation>Modo panorama</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Borrar todas las ponderaciones pintadas</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Error de archivo:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>no se ha podido crear</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>No hay suficiente memoria para el recorte.</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algoritmos HDR</translation>
    </message>
    <message>
        <source>„%1“ ist in dieser Version nicht verfügbar.</source>
        <translation>«%1» no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Información EXIF</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histograma HDR</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>HDR Lumentis Start</source>
        <translation>Cargue una serie de exposiciones o una sola imagen para empezar.</translation>
    </message>
    <message>
        <source>Zur Homepage</source>
        <translation>Ir a la página de inicio</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>El área seleccionada es inferior al tamaño mínimo. El área se ajustará</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recortando los datos de imagen</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Girando los datos de imagen</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Reflejando los datos de imagen</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>Ajustes HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Combinaciones probadas de algoritmo HDR y suavizado</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Suavizado de los mapas de ponderación del algoritmo HDR elegido</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>Aquí elige el algoritmo HDR que fusiona la serie de exposiciones en una imagen HDR y ajusta sus parámetros. Los ajustes HDR ofrecen combinaciones probadas de algoritmo y suavizado.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>– suavizado</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individual</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropía (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropía (normal)</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropía (suave)</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropía (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distancia de luminancia (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distancia de luminancia (normal)</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distancia de luminancia (suave)</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distancia de luminancia (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mezcla de colores (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mezcla de colores (suave)</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mezcla de colores (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropía de luminancia (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropía de luminancia (suave)</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropía de luminancia (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminancia RGB (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminancia RGB (suave)</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminancia RGB (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminancia lineal (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminancia lineal (suave)</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminancia lineal (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminancia logarítmica (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminancia logarítmica (suave)</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminancia logarítmica (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminancia cuadrática (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminancia cuadrática (suave)</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminancia cuadrática (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturación del color (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturación del color (suave)</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturación del color (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distancia absoluta (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distancia absoluta (normal)</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distancia absoluta (suave)</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distancia absoluta (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Nitidez de luminancia (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Nitidez de luminancia (suave)</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Nitidez de luminancia (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Nitidez del color (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Nitidez del color (suave)</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Nitidez del color (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Escaneo de diapositivas (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Escaneo de diapositivas (normal)</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Escaneo de diapositivas (suave)</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Escaneo de diapositivas (muy suave)</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Escaneo de diapositivas intensivo (nítido)</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Escaneo de diapositivas intensivo (normal)</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Escaneo de diapositivas intensivo (suave)</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Escaneo de diapositivas intensivo (muy suave)</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>muy suave</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Eliminación de fantasmas</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Elimina los fantasmas causados por el movimiento entre las tomas</translation>
    </message>
    <message>
        <source>Automatisch optimieren</source>
        <translation>Optimizar automáticamente</translation>
    </message>
    <message>
        <source>Tooltip DeGhost Optmize Button</source>
        <translation>Busca automáticamente el método y la intensidad de la eliminación de fantasmas</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>detección local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detecta los fantasmas por zonas según la escena elegida</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paisaje/cielo</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Calles/edificios</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personas/animales</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Coches deportivos/fuego</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Escena de la detección local</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Cuánto influye la eliminación de fantasmas en la imagen HDR</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Nitidez de los bordes de las zonas corregidas</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Trata los bordes izquierdo y derecho como unidos (panorama de 360°)</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Mapa de profundidad</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invertir mapa de profundidad</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Intercambia cerca y lejos en el mapa de profundidad</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Suavizado del mapa de profundidad</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Intensidad del suavizado del mapa de profundidad</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar mapa de profundidad</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Guarda el mapa de profundidad como archivo de imagen</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>¿Activar la eliminación automática de fantasmas?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>¿Desea realmente borrar las ponderaciones actuales y activar la eliminación automática de fantasmas?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>¿Desactivar la eliminación automática de fantasmas?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>¿Desea realmente borrar las ponderaciones actuales y desactivar la eliminación de fantasmas?</translation>
    </message>
    <message>
        <source>Automatische Geisterbild-Optimierung</source>
        <translation>Optimización automática de fantasmas</translation>
    </message>
    <message>
        <source>Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Se recomienda optimizar la eliminación de fantasmas en el modo de vista previa. ¿Activarlo mientras tanto?</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrica: luz diurna</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrica: paisaje</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrica: hora azul</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrica: arquitectura</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrica: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrica: toma nocturna</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrica: interior &amp; exterior</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Método HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Cómo se fusionan las exposiciones ponderadas en la imagen HDR</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusión discreta (32 bits)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusión integral (64 bits, ultra HDR)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>La métrica de escena de la fusión integral</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusión discreta (estándar)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusión integral (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>El método de fusión</translation>
    </message>
    <message>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Método de punto negro y blanco</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Cómo se determinan los puntos negro y blanco de la imagen HDR</translation>
    </message>
    <message>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>punto negro y blanco ponderado</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Fija los puntos negro y blanco de forma ponderada tras la fusión</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dinámica HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Cuánto comprime la fusión el rango tonal</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Busca una dinámica HDR de alto contraste</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Busca una dinámica HDR equilibrada</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Busca una dinámica HDR muy comprimida</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La curva de la dinámica HDR</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>El rango dinámico de la imagen HDR</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dinámica: solo en modo de tamaño completo</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dinámica:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimización de la dinámica HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Se recomienda realizar la optimización de la dinámica HDR en el modo de vista previa. ¿Activarlo mientras tanto?</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Promedia todas las exposiciones con el mismo peso.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radio del cálculo en píxeles</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajuste del halo</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduce los halos en los bordes de alto contraste</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Intensidad de la reducción de ruido en la imagen HDR</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Noche-día</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Desplaza la ponderación hacia las exposiciones más oscuras (noche) o más claras (día)</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Suaviza los mapas de ponderación para transiciones más suaves entre las exposiciones</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropía</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Pondera cada exposición según su contenido de información local (entropía).</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distancia de luminancia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Pondera según la distancia de la luminancia respecto al brillo medio.</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Mezcla de colores</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Pondera según una mezcla de los canales de color.</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Entropía de luminancia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Pondera según la luminancia y el contenido de información (entropía).</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminancia RGB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Pondera según la luminancia y los canales RGB.</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Luminancia lineal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Pondera linealmente según la luminancia.</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>Luminancia logarítmica</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRloglinear</source>
        <translation>Pondera logarítmicamente según la luminancia.</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>Luminancia cuadrática</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRquadriclinear</source>
        <translation>Pondera cuadráticamente según la luminancia.</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Saturación del color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRsatlig</source>
        <translation>Pondera según la saturación del color.</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>Distancia absoluta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRabsdist</source>
        <translation>Pondera según la distancia absoluta respecto al brillo medio.</translation>
    </message>
    <message>
        <source>Luminanz-Schärfe</source>
        <translation>Nitidez de luminancia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRdetail</source>
        <translation>Prefiere la exposición con la mayor nitidez de luminancia.</translation>
    </message>
    <message>
        <source>Farb-Schärfe</source>
        <translation>Nitidez del color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRrgbdetail</source>
        <translation>Prefiere la exposición con la mayor nitidez del color.</translation>
    </message>
    <message>
        <source>Dia-Scan</source>
        <translation>Escaneo de diapositivas</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgbabsdist</source>
        <translation>Para series de exposiciones de diapositivas escaneadas.</translation>
    </message>
    <message>
        <source>Dia-Scan Intensiv</source>
        <translation>Escaneo de diapositivas intensivo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRmaxentropy</source>
        <translation>Para series de exposiciones de diapositivas escaneadas, variante más intensa.</translation>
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
        <translation>Gamma HDR en la visualización de la imagen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Usar OpenCL</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Guardar los niveles de deshacer en los proyectos</translation>
    </message>
    <message>
        <source>maximale Undo Stufen</source>
        <translation>Niveles de deshacer máximos</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>ilimitados</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Espacio libre mínimo en disco</translation>
    </message>
    <message>
        <source>Vorschaugröße</source>
        <translation>Tamaño de la vista previa</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 píxeles</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>Tooltips anzeigen</source>
        <translation>Mostrar información sobre herramientas</translation>
    </message>
    <message>
        <source>im Ordner des Quellbildes speichern</source>
        <translation>Guardar en la carpeta de la imagen de origen</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>Tipo de archivo</translation>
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
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>Präfix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calidad del cálculo</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Supercuádrica</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>redondo</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Modo de suavizado</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineal</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilineal</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Cuadrilineal</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Curva de exposición</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iteraciones</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Usar SCA (Smart Colorspace Adaption)</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supermuestreo (mayor tiempo de cálculo)</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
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
        <translation>Calidad JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>archivo pequeño</translation>
    </message>
    <message>
        <source>Progressives Jpeg</source>
        <translation>JPEG progresivo</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimizado</translation>
    </message>
    <message>
        <source>TIFF Kompression</source>
        <translation>Compresión TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>sin comprimir</translation>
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
        <translation>Compresión PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>máxima</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelazado</translation>
    </message>
    <message>
        <source>Erste Bildanzeige</source>
        <translation>Primera imagen mostrada</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Imagen HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mapeo tonal/posprocesado</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>Restablecer los algoritmos HDR</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Restablecer el motor de grano a los valores predeterminados</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Mostrar siempre las preguntas de confirmación</translation>
    </message>
    <message>
        <source>Undo vor RAW-Anpassung</source>
        <translation>Punto de deshacer antes del ajuste RAW</translation>
    </message>
    <message>
        <source>Undo vor HDR-Painter</source>
        <translation>Punto de deshacer antes del HDR Painter</translation>
    </message>
    <message>
        <source>Undo vor Sensorfehlerkorrektur</source>
        <translation>Punto de deshacer antes de la corrección de defectos del sensor</translation>
    </message>
    <message>
        <source>Undo vor selektivem Malen</source>
        <translation>Punto de deshacer antes de la pintura selectiva</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Mostrar la preparación de imágenes al importar</translation>
    </message>
    <message>
        <source>Point of Interest in voller Auflösung</source>
        <translation>Punto de interés a resolución completa</translation>
    </message>
    <message>
        <source>Unterordner einbeziehen</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>Browser mit zuletzt genutztem Ordner starten</source>
        <translation>Abrir el explorador en la última carpeta utilizada</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Restablecer las preferencias a los valores predeterminados</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Editor de imágenes CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Editor de imágenes LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Editor de imágenes ELE11</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Series de exposiciones</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Imágenes individuales</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extremo</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>supremo</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Inglés (Reino Unido)</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Se ha producido un error: consultar el registro o continuar</translation>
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
        <translation>Personalizar el estilo de la interfaz</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personalizar estilo</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Elija aquí el color base de la interfaz: haga clic o arrastre en el campo de colores.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Vista previa del color elegido</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Diseño claro</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Mostrar la variante clara del campo de colores</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Diseño redondeado</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Esquinas redondeadas para botones, marcos y campos</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Aplicar el color y las esquinas elegidos</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Cerrar la ventana sin cambiar nada</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>No se ha podido cargar el archivo.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Eliminando píxeles calientes</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>optimizando las zonas oscuras</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculando el balance de blancos</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculando la reducción de ruido</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>No se ha podido volver a cargar el archivo de imagen</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>El archivo de imagen recargado no tiene la resolución correspondiente</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Formato de archivo no compatible</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>Zu viele Projektteilnehmer: ein Objekt wird nicht in Projektdateien gespeichert.</source>
        <translation>Demasiados participantes en el proyecto: un objeto no se guarda en los archivos de proyecto.</translation>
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
        <translation>Revelado RAW</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Actualizando el historial</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardando imagen</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparación de imágenes</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alineación de imágenes</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Corrección de fantasmas</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Creación HDR</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimización de la exposición</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Cargando imágenes</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inicializando el sistema</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>tiempo de cálculo restante</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Barra espaciadora para detener</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Optimización antifantasmas en curso</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creando vistas previas</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Espere un momento, por favor</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creando galería</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC para cancelar</translation>
    </message>
</context>
</TS>
