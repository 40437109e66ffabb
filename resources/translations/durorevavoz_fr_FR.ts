<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n'y a pas assez de mémoire disponible.</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>EXIF-Daten beschädigt</source>
        <translation>Données EXIF endommagées</translation>
    </message>
    <message>
        <source>Datei ist beschädigt</source>
        <translation>Le fichier est endommagé</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Format de fichier non pris en charge</translation>
    </message>
</context>
</TS>
