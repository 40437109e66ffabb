<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Ventana de comparación</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Divisor vertical</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Divisor horizontal</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Divisor diagonal de arriba a la derecha a abajo a la izquierda</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Divisor diagonal de arriba a la izquierda a abajo a la derecha</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Intercambiar imágenes: invertir los dos lados</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marcado de luminancia activado/desactivado</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Cambiar el marcado: bandas alrededor de los controles, entre los controles, fuera de los controles</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Umbrales de luminancia: arrastre los controles; un doble clic restablece un control</translation>
    </message>
    <message>
        <source>HDR Compare Window Post Processing</source>
        <translation>Imagen HDR / posprocesado</translation>
    </message>
    <message>
        <source>HDR Compare Window Exposure Series</source>
        <translation>Serie de exposiciones / imagen HDR</translation>
    </message>
</context>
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
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Guardando el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Comprimiendo la imagen de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Por favor, espere</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>No se pudo escribir un archivo</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Proyecto guardado</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Cargando el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>No se pudo cargar el proyecto</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Descomprimiendo la imagen de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>No se pudo leer un archivo</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creando imágenes de vista previa</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creando imágenes sintéticas</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Proyecto cargado</translation>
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
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navegador de variantes</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Cerrar navegador</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Cierra el navegador; sin doble clic en una variante se mantiene la elección anterior.</translation>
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
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>luminancia</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>congruencia</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>luminancia y congruencia</translation>
    </message>
    <message>
        <source>HDR WeightPreset Master dominant</source>
        <translation>maestra dominante</translation>
    </message>
    <message>
        <source>HDR WeightPreset Hell dominant</source>
        <translation>claro dominante</translation>
    </message>
    <message>
        <source>HDR WeightPreset Dunkel dominant</source>
        <translation>oscuro dominante</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Ajustes de pesos</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Establece de una vez los pesos globales de todas las exposiciones</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Activar o desactivar la exposición para la fusión</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>La serie de exposiciones: cada exposición con su imagen, su mapa de pesos, su color de pesos, su peso global y su valor de exposición. Los ajustes de pesos fijan todos los pesos de una vez.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie de exposiciones</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Serie de exposiciones con %n imagen</numerusform>
            <numerusform>Serie de exposiciones con %n imágenes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Imagen de la exposición: un clic la muestra en la vista previa, un segundo clic de nuevo el resultado</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Mapa de pesos de la exposición: un clic lo muestra en la vista previa, un segundo clic de nuevo el resultado</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Color para pintar los pesos: rojo, verde o azul; un clic lo asigna o lo quita</translation>
    </message>
    <message>
        <source>Tooltip Als Master setzen</source>
        <translation>Establecer esta exposición como maestra</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestra</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Sintética</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Exposición sintética: desmarcar restaura la imagen del archivo o elimina la exposición</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Peso global</translation>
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
        <source>tooltip Global weight slider</source>
        <translation>Peso de la exposición en la fusión</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valor de exposición</translation>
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
        <source>tooltip EV slider</source>
        <translation>Aclara u oscurece la exposición; las exposiciones sintéticas se recalculan a partir de la maestra</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>añadir imagen sintética</translation>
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
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Guardar máscara</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Guardando la máscara</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar mapa de profundidad</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Guardando el mapa de profundidad</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Guardar archivo de curva</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Archivo de curva</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Cargar archivo de curva</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>No hay suficiente memoria para guardar.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modo experto</translation>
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
    <message>
        <source>Lumentis Addon (*</source>
        <translation>Complemento Lumentis (*</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REINICIO necesario:</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht kopiert werden.</source>
        <translation>No se pudo copiar el archivo %1.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Este complemento no es compatible con</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Este complemento requiere como mínimo la versión del programa</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Su versión del programa es</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden.</source>
        <translation>No se pudo importar el complemento.</translation>
    </message>
    <message>
        <source>Das Addon nennt ungültige Dateinamen.</source>
        <translation>El complemento indica nombres de archivo no válidos.</translation>
    </message>
    <message>
        <source>Die Dateiliste %1 konnte nicht geschrieben werden.</source>
        <translation>No se pudo escribir la lista de archivos %1.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Complemento importado</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>El complemento se importó correctamente.</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Para usar el complemento, cierre el programa y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No se encontró ningún complemento importado.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>¿Realmente desea quitar el complemento?</translation>
    </message>
    <message>
        <source>Für dieses Addon wurde keine Dateiliste gefunden; es wurde nichts entfernt.</source>
        <translation>No se encontró ninguna lista de archivos para este complemento; no se quitó nada.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig entfernt werden.</source>
        <translation>No se pudo quitar el complemento por completo.</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Complemento quitado</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>El complemento se quitó correctamente.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Este cambio surtirá efecto la próxima vez que se inicie la aplicación principal.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requiere</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>se detectaron archivos modificados.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REINICIO necesario</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activación</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>desactivación</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Información del complemento</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie de exposiciones</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Borrar mapas de pesos</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>¿Desea realmente borrar los pesos actuales?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>corrección automática de imágenes fantasma</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>¿Desea realmente borrar los pesos actuales y sustituirlos por una corrección automática de imágenes fantasma?</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurar punto de deshacer</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MiProyecto</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>No se puede sobrescribir el proyecto</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Los proyectos de ejemplo no se pueden sobrescribir.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espacio de almacenamiento para deshacer</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Queda poco espacio para más puntos de deshacer. ¿Desea que los puntos de deshacer se limpien automáticamente?</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Cargar ejemplo</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Archivos del proyecto incompletos.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Los archivos del proyecto no son compatibles.</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Línea de tiempo</translation>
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
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exportar -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminar y devolver el resultado a Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exportar -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminar y devolver el resultado a Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exportar -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminar y devolver el resultado a Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancelar y volver a la aplicación que llamó sin resultado</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>Perfiles de fusión HDR</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Elegir y aplicar un perfil de fusión guardado</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Guardar los ajustes HDR actuales como perfil de fusión</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Eliminar el perfil de fusión elegido</translation>
    </message>
    <message>
        <source>Profil importieren</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Importar perfiles de fusión desde archivos</translation>
    </message>
    <message>
        <source>Profil exportieren</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Exportar a un archivo el perfil elegido con los ajustes actuales</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Elegir perfil</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <source>Profilme benennen</source>
        <translation>Dar nombre al perfil</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Introduzca un nombre para el perfil:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Keine Profile aktiv</source>
        <translation>Ningún perfil activo</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>No hay ningún perfil elegido para eliminar.</translation>
    </message>
    <message>
        <source>Löschen eines Profiles</source>
        <translation>Eliminar un perfil</translation>
    </message>
    <message>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>¿Desea eliminar el perfil &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Profile importieren</source>
        <translation>Importar perfiles</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Kopieren fehlgeschlagen</source>
        <translation>error al copiar</translation>
    </message>
    <message>
        <source>Importierte Profile</source>
        <translation>Perfiles importados</translation>
    </message>
    <message>
        <source>Nicht importierte Profile</source>
        <translation>Perfiles no importados</translation>
    </message>
    <message>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Importación de perfiles de fusión</translation>
    </message>
    <message>
        <source>Keine Profil aktiv</source>
        <translation>Ningún perfil activo</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>No hay ningún perfil elegido para exportar.</translation>
    </message>
    <message>
        <source>MyProfile</source>
        <translation>MiPerfil</translation>
    </message>
    <message>
        <source>FusionProfile exportieren</source>
        <translation>Exportar perfil de fusión</translation>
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
        <source>beliebig</source>
        <translation>ilimitados</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Espacio libre mínimo en disco</translation>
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
        <source>kleine Datei</source>
        <translation>archivo pequeño</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimizado</translation>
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
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Mostrar la preparación de imágenes al importar</translation>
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
    <message>
        <source>Einstellungen</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formatos de archivo</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismos</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Confirmar las preferencias y cerrar</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Descartar los cambios y cerrar</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Aplicar las preferencias</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Imágenes resultantes</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Carpeta inicial de los archivos de proyecto</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Carpeta inicial de las series de exposición</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Carpeta inicial de las imágenes sueltas</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Carpeta inicial de las imágenes resultantes</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Opciones de gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valor gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Valor gamma de las imágenes HDR</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Solo se usa con formatos de imagen de coma flotante.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Mostrar las imágenes HDR con esta gamma</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requiere reiniciar el programa.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Aceleración por GPU</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activar o desactivar OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL no disponible</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Información sobre herramientas</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Mostrar la información sobre herramientas</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activar o desactivar la información sobre herramientas</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compresión de los datos de imagen en memoria y en los proyectos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Almacenamiento de deshacer</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Guardar los niveles de deshacer con el archivo de proyecto</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Niveles de deshacer máximos</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Número máximo de niveles de deshacer conservados</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Los niveles de deshacer se eliminan si queda menos espacio libre</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Tamaño de la vista previa</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Tamaño de la vista previa</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Vista previa a resolución completa</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Vista previa pequeña y rápida</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Tamaño de la vista previa en megapíxeles</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapíxeles</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programas externos</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Formato de exportación:</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Tipo de archivo de la imagen entregada</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Guardar los archivos exportados en la carpeta original</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Guardar la imagen junto a la imagen de origen, con prefijo y sufijo</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Introducir un prefijo</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Sufijo:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Introducir un sufijo</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Identificador del editor de imágenes, por ejemplo com.example.editor</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Elegir aplicación</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Estos valores afectan a la calidad y la duración de cada cálculo.</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Tamaño del núcleo de cálculo</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forma del núcleo de cálculo</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Vista previa del núcleo de cálculo</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densidad de muestreo del núcleo de cálculo</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Opciones HDR</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Suavizado del cálculo HDR</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Curva de exposición del cálculo HDR</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Vista previa de la curva de exposición</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Opciones de mapeo de tonos</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Número de pasadas de mapeo de tonos</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversión de luminancia</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Derivar los pesos de cada imagen</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Derivar los pesos para cada píxel</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pesos de luminancia predefinidos</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Parte del rojo en la luminancia</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Parte del verde en la luminancia</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Parte del azul en la luminancia</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Círculo cromático</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Círculo cromático en escala de grises con los pesos elegidos</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Calidad de los archivos JPEG guardados</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Guardar los archivos JPEG con codificación optimizada</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Guardar JPEG progresivo</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Guardar los archivos JPEG en modo progresivo</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compresión de los archivos TIFF guardados</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compresión de los archivos PNG guardados</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Guardar los archivos PNG entrelazados</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Visualización principal</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Primera imagen mostrada:</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Lo que se muestra primero tras cargar una serie</translation>
    </message>
    <message>
        <source>HDR-Algorithmen</source>
        <translation>Algoritmos HDR</translation>
    </message>
    <message>
        <source>tooltip HDR-Algorithmen</source>
        <translation>Restablecer los ajustes HDR al empezar un proyecto nuevo</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Posprocesado</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Restablecer el grano al empezar un proyecto nuevo</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Solicitudes de confirmación</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Preguntar antes de eliminar o restablecer</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Puntos de deshacer automáticos</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Punto de deshacer automático antes del revelado RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Punto de deshacer antes de abrir el ajuste RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Punto de deshacer automático antes del pincel HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Punto de deshacer antes de pintar los pesos</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Punto de deshacer automático antes de la corrección de defectos del sensor</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Punto de deshacer antes de abrir la corrección del sensor</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Punto de deshacer automático antes de la pintura selectiva</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Punto de deshacer antes de abrir la pintura selectiva</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparación de imágenes</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Mostrar la preparación antes de cargar las imágenes recibidas</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Guardado de imágenes</translation>
    </message>
    <message>
        <source>Point of Interest</source>
        <translation>Punto de interés</translation>
    </message>
    <message>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>Cambiar automáticamente a resolución completa al activarlo</translation>
    </message>
    <message>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Calcular el punto de interés a resolución completa</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Explorador de imágenes / procesamiento por lotes</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Abrir el explorador de imágenes con la última carpeta usada</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>El explorador de imágenes abre la última carpeta usada</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Activar &apos;Incluir subcarpetas&apos; en el explorador de imágenes / procesamiento por lotes</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Incluir las subcarpetas al explorar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>El nuevo idioma se aplicará tras reiniciar el programa.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Desactivar las solicitudes de confirmación es peligroso.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>No se encontró el identificador de la aplicación.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>Programa: carpetas iniciales de los diálogos de archivo e idioma de la interfaz. </translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>La información sobre herramientas explica los controles. </translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>La gamma HDR se aplica a los formatos de coma flotante. </translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>Más compresión ahorra memoria y cuesta tiempo. </translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>Los niveles de deshacer pueden guardarse con el proyecto y limitarse. </translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>El tamaño de la vista previa fija la velocidad y la nitidez de la visualización.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>Cálculo: tamaño y forma del núcleo de cálculo, muestreo, suavizado, curva de exposición y pesos de la luminancia.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>Formatos de archivo: opciones de los archivos JPEG, TIFF y PNG.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>Automatismos: lo que el programa hace por sí solo, como crear puntos de deshacer o restablecer ajustes.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Atención: la densidad de muestreo de nivel 5 alarga mucho los cálculos.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Atención: la densidad de muestreo de nivel 6 alarga muchísimo los cálculos.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visor panorámico</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Devolver la vista a su posición inicial</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invertir la dirección vertical del ratón</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invertir la dirección horizontal del ratón</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Iniciar o detener el recorrido automático del panorama</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Cerrar el visor panorámico</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Sobreexpuesta</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Subexpuesta</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Comprimir mucho</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Sobreexpandir</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Luz intensa</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Sombras profundas</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Obra de arte</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tonos medios</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremos</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Subida constante</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Cortar extremos</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Proteger las luces</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Proteger las sombras</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Proteger luces y sombras</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centrada</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Elegir la posición en la vista previa</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copiar la curva al portapapeles</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Pegar la curva desde el portapapeles</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Guardar la curva en un archivo</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Cargar una curva desde un archivo</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Mostrar todas las categorías</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Bordes y ruido</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Solo efectos aptos para panoramas</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Ocultar todas las categorías</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Muestra las herramientas para terminar la imagen.</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Muestra todos los efectos y sus parámetros.</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Los métodos de mapeo tonal: doble clic para añadir uno.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtros de posprocesado</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Los efectos: doble clic para añadir uno; el menú contextual elige las categorías.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Muestra los efectos de cualquier importancia.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Muestra solo los efectos más importantes.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Muestra solo los efectos de importancia media.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Muestra solo los efectos especiales.</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Muestra solo los efectos cuyo nombre contiene el texto.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtros elegidos</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Los efectos aplicados en su orden: arrastre para reordenar, doble clic para quitar.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modo panorama de 360 grados</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Trata los bordes izquierdo y derecho de la imagen como unidos.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Muestra u oculta el radio del efecto en la vista previa.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doble intensidad</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cúbico</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclídeo</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negación</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Suma inversa</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Luz fuerte</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Luz lineal</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Luz intensa</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Luz focal</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Sobreexponer color</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Subexponer color</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Sobreexposición lineal</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Subexposición lineal</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expandir color</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Comprimir color</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mezcla definida</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>División cuadrática</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Fénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Dominan las sombras</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Dominan los tonos medios</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Dominan las luces</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Dominan los grises</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Dominan los colores</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rojo</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal verde</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal azul</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sin canal rojo</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sin canal verde</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sin canal azul</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>No hay parámetros disponibles</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Muestra el resultado en todos los modos de fusión uno junto a otro.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacidad del efecto sobre la imagen.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Edita la máscara del efecto.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copia la máscara.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Pega la máscara copiada.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Elige una máscara predefinida.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Borra la máscara.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Elige la textura.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Reproduce los valores de este control en la vista previa.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activar todos los efectos elegidos</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activar todos los efectos hasta el seleccionado</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activar solo el efecto seleccionado</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Desactivar todos los efectos elegidos</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Quitar efecto</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>¿Quitar el efecto &quot;%1&quot; de la lista?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Quitar todos los efectos</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>¿Quitar todos los efectos de la lista?</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Efecto de capa: </translation>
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
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Reproducción en tiempo real</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La reproducción en tiempo real solo funciona en modo de vista previa. ¿Activar el modo de vista previa?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Pegar formas</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>¿Pegar todas las formas del portapapeles?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Borrar todas las formas</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>¿Quitar todas las formas de este efecto?</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>En el modo experto compone los efectos del preajuste elegido: un doble clic en un efecto de la lista lo añade a los filtros elegidos, que actúan sobre la imagen de arriba abajo. Los botones con el símbolo del navegador muestran la imagen en cada opción de un cuadro una junto a otra. </translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>Los botones de reproducción junto a los deslizadores recorren una vez el rango de un deslizador y muestran el resultado en tiempo real. </translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>En el modo panorama solo se ofrecen efectos aptos para panoramas de 360 grados, y sus bordes se unen sin costuras.</translation>
    </message>
    <message>
        <source>Keine Profile vorhanden</source>
        <translation>No hay perfiles disponibles</translation>
    </message>
    <message>
        <source>Es sind keine Profile für die Anzeige vorhanden.</source>
        <translation>No hay perfiles para mostrar.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
    <name>HDRShortcutWindow</name>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Página de inicio (nuevo proyecto)</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Cargar imagen individual</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Cargar serie de exposición</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Guardar imagen de resultado</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Abrir imagen de resultado externamente</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exportar serie de exposición</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Establecer punto de deshacer</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Cargar punto de deshacer</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Mostrar línea de tiempo</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Ajuste RAW</translation>
    </message>
    <message>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Editar serie de exposición</translation>
    </message>
    <message>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Editar mapas de ponderación</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Mapeo tonal/posprocesado</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Revelado RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Restablecer ventanas</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Página web de HDR Lumentis</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Acerca de HDR Lumentis</translation>
    </message>
    <message>
        <source>[Menu]showInfoAct</source>
        <translation>Ventana de información</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Información EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Mostrar/ocultar interfaz</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Color del marco</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Bloquear lupa</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Ir al principio</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrada anterior</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrada siguiente</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Ir al principio</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Ir al centro</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Seleccionar variante</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Color rojo</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Color verde</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Color azul</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Tampón</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Suavizar</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Aplanar</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Pincel más pequeño</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Pincel más grande</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Tamaño de pincel pequeño</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Tamaño de pincel pequeño a mediano</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Tamaño de pincel mediano</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Tamaño de pincel mediano a grande</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Tamaño de pincel grande</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Eliminar fantasmas de toda la imagen</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Borrar toda la imagen</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Pintar: añadir</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Pintar: añadir limitado</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Pintar: restar</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Pintar: restar limitado</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Pintar: suavizar</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Pintar: tomar valor</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Pintar: rellenar</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pincel: rellenar</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pincel: detección de bordes</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pincel más pequeño</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pincel más grande</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Reducir opacidad</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Aumentar opacidad</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Reducir detección de bordes</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Aumentar detección de bordes</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Reducir suavidad</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Aumentar suavidad</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Alternar opacidad de máscara</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Seleccionar anterior</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Seleccionar siguiente</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Correcciones sí/no</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nueva corrección</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Eliminar corrección seleccionada</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Aumentar tamaño</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Reducir tamaño</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Seleccionar anterior</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Seleccionar siguiente</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Eliminar geometría seleccionada</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>No mostrar geometrías</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Mostrar geometría seleccionada</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Mostrar todas las geometrías</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Ajuste RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Explorador del historial</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Explorador de variantes</translation>
    </message>
    <message>
        <source>Category [PaintToolBar]</source>
        <translation>Pintura de mapas de ponderación</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Ajustes locales</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Arañazos &amp; defectos del sensor</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometrías</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Mayús</translation>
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
        <translation>Supr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Abrir el resumen como página web en el navegador</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Salir de la ventana de atajos</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Resumen de atajos de teclado</translation>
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
        <translation>Estadísticas de uso</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Salir de la ventana de estadísticas</translation>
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
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Cargar este punto de deshacer</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Eliminar este punto de deshacer</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Eliminar un punto de deshacer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Der Undo-Ordner %1 konnte nicht umbenannt werden. Der Undo-Punkt wurde nicht gelöscht.</source>
        <translation>No se pudo cambiar el nombre de la carpeta de deshacer %1. El punto de deshacer no se ha eliminado.</translation>
    </message>
    <message>
        <source>Der Undo-Ordner %1 konnte nicht vollständig gelöscht werden.</source>
        <translation>No se pudo eliminar por completo la carpeta de deshacer %1.</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrada de deshacer</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entradas de deshacer</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>¿Desea eliminar realmente este punto de deshacer?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Añadir</translation>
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
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mapeo tonal Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Aplica el efecto «Mapeo tonal Fattal».</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radio: arrastre el control o escriba un valor.</translation>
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
        <source>tooltip Intensität</source>
        <translation>Intensidad: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compresión de luces</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>tooltip Lichtkompression</source>
        <translation>Compresión de luces: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macrodetalle</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Macrodetalle: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdetalle</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Microdetalle: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Enmascarado</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Curva que ajusta la fuerza del efecto en las zonas oscuras y claras.</translation>
    </message>
    <message>
        <source>tooltip Ebenenmodus</source>
        <translation>Cómo se mezcla el resultado del efecto con la imagen de debajo.</translation>
    </message>
    <message>
        <source>tooltip Maske</source>
        <translation>Las zonas sobre las que actúa el efecto.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Mapeo tonal media</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Aplica el efecto «Mapeo tonal media».</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Mapeo tonal exponente medio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Aplica el efecto «Mapeo tonal exponente medio».</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mapeo tonal sigmoide</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Aplica el efecto «Mapeo tonal sigmoide».</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Mapeo tonal surrealista</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Aplica el efecto «Mapeo tonal surrealista».</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Mapeo tonal cociente</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Aplica el efecto «Mapeo tonal cociente».</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Mapeo tonal luminancia del gradiente</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Aplica el efecto «Mapeo tonal luminancia del gradiente».</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Mapeo tonal gradiente constante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Aplica el efecto «Mapeo tonal gradiente constante».</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Mapeo tonal gradiente medio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Aplica el efecto «Mapeo tonal gradiente medio».</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Mapeo tonal intenso</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Aplica el efecto «Mapeo tonal intenso».</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Mapeo tonal Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Aplica el efecto «Mapeo tonal Retinex».</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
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
        <translation>Calidad: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Mapeo tonal constancia del color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Aplica el efecto «Mapeo tonal constancia del color».</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Mapeo tonal iterativo contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Aplica el efecto «Mapeo tonal iterativo contraste».</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Mapeo tonal iterativo brillo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Aplica el efecto «Mapeo tonal iterativo brillo».</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast HD</source>
        <translation>Mapeo tonal iterativo contraste HD</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterHDcontrast</source>
        <translation>Aplica el efecto «Mapeo tonal iterativo contraste HD».</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz HD</source>
        <translation>Mapeo tonal iterativo brillo HD</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterHDbrillance</source>
        <translation>Aplica el efecto «Mapeo tonal iterativo brillo HD».</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Aplica el efecto «Enfocar».</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Fuerza: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Aplica el efecto «Reducción de ruido».</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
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
        <source>tooltip Schärfe</source>
        <translation>Nitidez: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Reducción de ruido (mín-máx)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Aplica el efecto «Reducción de ruido (mín-máx)».</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Contraste local (máscara)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Aplica el efecto «Contraste local (máscara)».</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Detalles: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Suavizar la máscara</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Suavizar la máscara: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Añadir luminancia</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>más</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Añadir luminancia: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invertir la máscara</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Invertir la máscara: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Mostrar la máscara</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>completo</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Mostrar la máscara: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Aplica el efecto «Contraste local».</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Velo luminoso</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Aplica el efecto «Velo luminoso».</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contorno local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Aplica el efecto «Contorno local».</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste suave</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Aplica el efecto «Contraste suave».</translation>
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
        <translation>Suavizado: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Detalles suaves</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Aplica el efecto «Detalles suaves».</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Ajuste de luz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Aplica el efecto «Ajuste de luz».</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Nitidez de la luz</translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation>Nitidez de la luz: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Punto de la imagen en el que se centra el efecto.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Degradado de brillo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Aplica el efecto «Degradado de brillo».</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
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
        <source>tooltip Helligkeit</source>
        <translation>Brillo: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation>Suavidad: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Viñeteado</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Aplica el efecto «Viñeteado».</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>motivo</translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation>Proporción: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Color con el que se tiñe el efecto.</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Exponer el centro</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Aplica el efecto «Exponer el centro».</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>tooltip Mitte</source>
        <translation>Centro: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>tooltip Ränder</source>
        <translation>Bordes: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>tooltip Aspekt</source>
        <translation>Aspecto: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Curva de gradación</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Aplica el efecto «Curva de gradación».</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Curva que asigna a cada brillo uno nuevo.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco ponderado</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Aplica el efecto «Punto negro/blanco ponderado».</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Extensión: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Ecualización del histograma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Aplica el efecto «Ecualización del histograma».</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Gradación de los canales de color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Aplica el efecto «Gradación de los canales de color».</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Curva del canal rojo.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Curva del canal verde.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Curva del canal azul.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Intensidad del color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Aplica el efecto «Intensidad del color».</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Aplica el efecto «Mandelbrot».</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Zoom: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>links</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>tooltip Drehung</source>
        <translation>Rotación: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iteraciones</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>pocas</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>muchas</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Iteraciones: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosión</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Aplica el efecto «Erosión».</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatación</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Aplica el efecto «Dilatación».</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Aplica el efecto «Doppler».</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Tramado (Floyd–Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Aplica el efecto «Tramado (Floyd–Steinberg)».</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Reducción de ruido (mediana)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Aplica el efecto «Reducción de ruido (mediana)».</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Reducción de ruido (relleno)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Aplica el efecto «Reducción de ruido (relleno)».</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>tooltip Grenzwert</source>
        <translation>Umbral: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>tooltip Glätten</source>
        <translation>Suavizado: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Reducción de ruido (varianza)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Aplica el efecto «Reducción de ruido (varianza)».</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Reducción de ruido (iterativa)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Aplica el efecto «Reducción de ruido (iterativa)».</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Curva de gradación (logarítmica)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Aplica el efecto «Curva de gradación (logarítmica)».</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Ajustar los tonos</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Aplica el efecto «Ajustar los tonos».</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>Sombras profundas</translation>
    </message>
    <message>
        <source>tooltip tiefe Schatten</source>
        <translation>Sombras profundas: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Sombras: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>Sombras claras</translation>
    </message>
    <message>
        <source>tooltip helle Schatten</source>
        <translation>Sombras claras: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>Medios tonos oscuros</translation>
    </message>
    <message>
        <source>tooltip dunkle Mitteltöne</source>
        <translation>Medios tonos oscuros: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>Medios tonos claros</translation>
    </message>
    <message>
        <source>tooltip helle Mitteltöne</source>
        <translation>Medios tonos claros: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>Altas luces oscuras</translation>
    </message>
    <message>
        <source>tooltip dunkle Lichter</source>
        <translation>Altas luces oscuras: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Altas luces</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Altas luces: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>Altas luces claras</translation>
    </message>
    <message>
        <source>tooltip helle Lichter</source>
        <translation>Altas luces claras: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Brillo dinámico</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Aplica el efecto «Brillo dinámico».</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation>Compresión: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco manual</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Aplica el efecto «Punto negro/blanco manual».</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto negro</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Punto negro: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Punto blanco: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco automático</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Aplica el efecto «Punto negro/blanco automático».</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajustar los percentiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Aplica el efecto «Ajustar los percentiles».</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Medios tonos: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Corrección del blanco</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Aplica el efecto «Corrección del blanco».</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Blanco: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Cian: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Magenta: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Amarillo: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Negro: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recuperar las altas luces</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Aplica el efecto «Recuperar las altas luces».</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Contraste: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brillo contraste gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Aplica el efecto «Brillo contraste gamma».</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Corrección gamma</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Corrección gamma: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Enfocar luminancia (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Aplica el efecto «Enfocar luminancia (HD)».</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Enfocar luminancia (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Aplica el efecto «Enfocar luminancia (UHD)».</translation>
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
        <translation>Enfocar crominancia (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Aplica el efecto «Enfocar crominancia (HD)».</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Reducción de ruido de crominancia (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Aplica el efecto «Reducción de ruido de crominancia (HD)».</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Reducción de ruido de luminancia (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Aplica el efecto «Reducción de ruido de luminancia (HD)».</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Reducción de ruido de luminancia (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Aplica el efecto «Reducción de ruido de luminancia (UHD)».</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Reducción de ruido de luminancia (HD iterativa)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Aplica el efecto «Reducción de ruido de luminancia (HD iterativa)».</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Enfoque adaptativo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Aplica el efecto «Enfoque adaptativo».</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefactos</translation>
    </message>
    <message>
        <source>tooltip Artefakte</source>
        <translation>Artefactos: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>tooltip Rauschreduktion</source>
        <translation>Reducción de ruido: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Corrección de color</translation>
    </message>
    <message>
        <source>tooltip Farbkorrektur</source>
        <translation>Corrección de color: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Reducción de ruido (suavizar)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Aplica el efecto «Reducción de ruido (suavizar)».</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contornos</translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation>Contornos: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Enfocar HD por gradiente</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Aplica el efecto «Enfocar HD por gradiente».</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reducir el desenfoque de movimiento</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Aplica el efecto «Reducir el desenfoque de movimiento».</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Reducción de ruido (suavizado de superficies)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Aplica el efecto «Reducción de ruido (suavizado de superficies)».</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Reducción de ruido (bandas)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Aplica el efecto «Reducción de ruido (bandas)».</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Reducción de nubes de color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Aplica el efecto «Reducción de nubes de color».</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Reducción de ruido (color)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Aplica el efecto «Reducción de ruido (color)».</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restaurar detalles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Aplica el efecto «Restaurar detalles».</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation>Dirección: trace una línea en la imagen a lo largo del movimiento.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Enfocar luminancia (HD, máscara)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Reducción de ruido de luminancia (HD, máscara)</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Fuerza del enfoque: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Calidad: las zonas de búsqueda más grandes enfocan con más precisión y tardan más.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenstärke</source>
        <translation>Con qué finura la máscara recoge los detalles: los valores altos incluyen también estructuras débiles.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenglättung</source>
        <translation>Suaviza la máscara para que el enfoque aparezca y desaparezca con suavidad.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenHelligkeit</source>
        <translation>Añade a la máscara las zonas claras (a la derecha) o oscuras (a la izquierda).</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenInvers</source>
        <translation>Invierte la máscara: se enfocan entonces las zonas tranquilas.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeShow</source>
        <translation>Muestra la máscara como imagen en gris sobre el resultado.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Curva que ajusta cuánto se enfocan las zonas oscuras y claras.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Cómo se mezcla el resultado del efecto con la imagen de debajo.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Las zonas sobre las que actúa el efecto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Aplica el efecto «Enfocar luminancia (HD, máscara)».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Aplica el efecto «Reducción de ruido de luminancia (HD, máscara)».</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversión a escala de grises</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Aplica el efecto «Conversión a escala de grises».</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Proporción de rojo</translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation>Proporción de rojo: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Proporción de amarillo</translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation>Proporción de amarillo: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Proporción de verde</translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation>Proporción de verde: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Proporción de cian</translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation>Proporción de cian: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Proporción de azul</translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation>Proporción de azul: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Proporción de violeta</translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation>Proporción de violeta: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Aplica el efecto «Blanco y negro».</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Aplica el efecto «Bleach bypass».</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturación</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Desaturación: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Añadir grano</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Aplica el efecto «Añadir grano».</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grano</translation>
    </message>
    <message>
        <source>tooltip Körnung</source>
        <translation>Grano: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grano fractal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Aplica el efecto «Grano fractal».</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip ISO</source>
        <translation>ISO: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Aleatoriedad</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Aleatoriedad: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grano analógico</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Aplica el efecto «Grano analógico».</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fino</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grueso</translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation>Tipo: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Tamaño: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Contorno suave</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Aplica el efecto «Contorno suave».</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Distribución de la luz de los bordes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Aplica el efecto «Distribución de la luz de los bordes».</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation>Izquierda: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation>Derecha: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation>Arriba: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation>Abajo: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Contraste de luminancia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Aplica el efecto «Contraste de luminancia».</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajustar luz/sombra</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Aplica el efecto «Ajustar luz/sombra».</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Recortar altas luces</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Recortar altas luces: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Recortar sombras</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Recortar sombras: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajustar altas luces</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Ajustar altas luces: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajustar sombras</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Ajustar sombras: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Igualar el brillo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Aplica el efecto «Igualar el brillo».</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Color base</translation>
    </message>
    <message>
        <source>tooltip Basisfarbe</source>
        <translation>Color cuyo brillo se iguala.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reducir la neblina</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Aplica el efecto «Reducir la neblina».</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Realce de bordes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Aplica el efecto «Realce de bordes».</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Realce de bordes por tono</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Aplica el efecto «Realce de bordes por tono».</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Realce artístico de bordes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Aplica el efecto «Realce artístico de bordes».</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>tooltip Detail</source>
        <translation>Detalle: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Reducción de ruido del cielo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Aplica el efecto «Reducción de ruido del cielo».</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Color del cielo</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Color del cielo: solo se suavizan las zonas de este tono.</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reducir artefactos</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Aplica el efecto «Reducir artefactos».</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation>Corrección: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>tooltip Streuung</source>
        <translation>Dispersión: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>tooltip Dither</source>
        <translation>Tramado: arrastre el control o escriba un valor.</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Reducir la trepidación</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Aplica el efecto «Reducir la trepidación».</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Trepidación</translation>
    </message>
    <message>
        <source>tooltip Verwacklung</source>
        <translation>Trepidación: arrastre el control o escriba un valor.</translation>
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
        <translation>Finura</translation>
    </message>
    <message>
        <source>tooltip Feinheit</source>
        <translation>Finura: arrastre el control o escriba un valor.</translation>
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
    <message>
        <source>Maske speichern</source>
        <translation>Guardar máscara</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar mapa de profundidad</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Limpiando datos de deshacer</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Recuperación de los puntos de deshacer</translation>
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
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Inicios del programa</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Carga &amp; guardado</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Imágenes individuales cargadas</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Series de exposición cargadas</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Imágenes de resultado guardadas</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Proyectos existentes cargados</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Proyectos nuevos creados</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Archivos de imagen cargados en series de exposición</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Número medio de archivos de imagen por serie de exposición</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Número máximo de archivos de imagen en una serie de exposición</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Mayor archivo de imagen cargado (en megapíxeles)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Archivos de imagen enviados a programas externos</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Belichtungsreihen</source>
        <translation>Series de exposición enviadas a programas externos</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Archivos de imagen importados desde el plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Puntos de restauración guardados</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Puntos de restauración cargados</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Imágenes individuales cargadas arrastrando y soltando</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Series de exposición cargadas arrastrando y soltando</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Proyectos cargados arrastrando y soltando</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Carpetas cargadas arrastrando y soltando</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Posprocesado &amp; ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Cálculo más largo (en segundos)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Modo de animación en tiempo real</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Ajustes preestablecidos creados</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Ajustes preestablecidos eliminados</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Ajustes preestablecidos importados</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Ajustes preestablecidos exportados</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Ajustes preestablecidos renombrados</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Combinador de ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Uso de módulos</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Explorador de imágenes abierto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Procesamiento por lotes abierto</translation>
    </message>
    <message>
        <source>HDR-Painter aktiviert</source>
        <translation>Pintor HDR activado</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Visor de panoramas abierto</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Información EXIF abierta</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Revelado RAW abierto</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Corrección de arañazos &amp; defectos del sensor abierta</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Ajustes locales abiertos</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Explorador del historial abierto</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>Dinámica HDR automática &apos;Alto contraste&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>Dinámica HDR automática &apos;Óptima&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>Dinámica HDR automática &apos;Comprimida&apos;</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Vista de píxeles límite consultada</translation>
    </message>
    <message>
        <source>Luminance-Map angesehen</source>
        <translation>Mapa de luminancia consultado</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Preferencias abiertas</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark abierto</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Ayuda abierta</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Página de inicio visitada</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Página de actualizaciones visitada</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Ventana Acerca de mostrada</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Ventanas restablecidas</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Funciones adicionales</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Imágenes de entrada recortadas</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Serie de exposición reflejada horizontalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Serie de exposición reflejada verticalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Serie de exposición girada a la izquierda</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Serie de exposición girada a la derecha</translation>
    </message>
    <message>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Desplazamientos alineados posteriormente</translation>
    </message>
    <message>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotación alineada posteriormente</translation>
    </message>
    <message>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom alineado posteriormente</translation>
    </message>
    <message>
        <source>Mikrodetails nachträglich ausgerichtet</source>
        <translation>Microdetalles alineados posteriormente</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activar todos</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activar hasta este</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activar solo este</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Desactivar todos</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Al principio de la lista</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Al final de la lista</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Quitar todos</translation>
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
