<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME</source>
        <translation>HDR Lumentis 5 Pro</translation>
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
</context>
<context>
    <name>CLoadThread</name>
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
    <name>IExposure</name>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Formato de archivo no compatible</translation>
    </message>
</context>
</TS>
