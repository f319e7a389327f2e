<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>CelvariConfig</source>
        <translation>CelvariConfig</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Device informations</source>
        <translation>Informations appareil</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Variometer acousitc</source>
        <translation>Acoustique du vario</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Enregistrement du vol</translation>
    </message>
    <message>
        <source>Advanced sensor settings</source>
        <translation>Réglages avancés du capteur</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Max. 32 characters</source>
        <translation>32 caractères max.</translation>
    </message>
    <message>
        <source>Pilot Name</source>
        <translation>Nom du pilote</translation>
    </message>
    <message>
        <source>Crew Member</source>
        <translation>Équipier</translation>
    </message>
    <message>
        <source>Glider information</source>
        <translation>Aéronef</translation>
    </message>
    <message>
        <source>Glider Type</source>
        <translation>Type d&apos;aéronef</translation>
    </message>
    <message>
        <source>Max. 16 characters</source>
        <translation>16 caractères max.</translation>
    </message>
    <message>
        <source>Glider ID</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Meters [m]</source>
        <translation>Mètres [m]</translation>
    </message>
    <message>
        <source>Feet [Ft]</source>
        <translation>Pieds [ft]</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variomètre</translation>
    </message>
    <message>
        <source>Meters per second [m/s]</source>
        <translation>Mètres par seconde [m/s]</translation>
    </message>
    <message>
        <source>Feet per minute [ft/m x 100]</source>
        <translation>Pieds par minute [ft/min x 100]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Kilometers per hour [km/h]</source>
        <translation>Kilomètres par heure [km/h]</translation>
    </message>
    <message>
        <source>Miles per Hour [mph]</source>
        <translation>Miles par heure [mph]</translation>
    </message>
    <message>
        <source>Knots [kts]</source>
        <translation>Nœuds [kt]</translation>
    </message>
    <message>
        <source>Meter per second [m/s]</source>
        <translation>Mètres par seconde [m/s]</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Hecto pascal [hPa]</source>
        <translation>Hectopascal [hPa]</translation>
    </message>
    <message>
        <source>inches HG [inHg]</source>
        <translation>Pouces de mercure [inHg]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format horaire</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 Hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>Vario-Settings</source>
        <translation>Réglages du vario</translation>
    </message>
    <message>
        <source>0 - very slight (very quiet air)</source>
        <translation>0 - très faible (air très calme)</translation>
    </message>
    <message>
        <source>1 - slight</source>
        <translation>1 - faible</translation>
    </message>
    <message>
        <source>2 - strong</source>
        <translation>2 - fort</translation>
    </message>
    <message>
        <source>3 - very strong (very turbulent air)</source>
        <translation>3 - très fort (air très turbulent)</translation>
    </message>
    <message>
        <source>Variometer filter</source>
        <translation>Filtre du vario</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acoustique</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>33 %</source>
        <translation>33 %</translation>
    </message>
    <message>
        <source>66 %</source>
        <translation>66 %</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Raising acoustic</source>
        <translation>Son de montée</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Beep frequency</source>
        <translation>Fréquence du bip</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>low</source>
        <translation>très faible</translation>
    </message>
    <message>
        <source>little</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>more</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>très fort</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur du son</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>[m/s]</source>
        <translation>[m/s]</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Seuil de déclenchement</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>exponentielle</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>Sink acoustic / alarm</source>
        <translation>Son de descente / alarme de chute</translation>
    </message>
    <message>
        <source>Sink Alarm treshold</source>
        <translation>Seuil d&apos;alarme de chute</translation>
    </message>
    <message>
        <source>Pre thermal</source>
        <translation>Pré-thermique</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>Audio hysteresis</source>
        <translation>Hystérésis audio</translation>
    </message>
    <message>
        <source>Audio tresh Fact.</source>
        <translation>Facteur de seuil audio</translation>
    </message>
    <message>
        <source>QNH</source>
        <translation>Calage QNH</translation>
    </message>
    <message>
        <source>[hPa]</source>
        <translation>[hPa]</translation>
    </message>
    <message>
        <source>Dynamic model</source>
        <translation>Modèle dynamique</translation>
    </message>
    <message>
        <source>Airborne mode</source>
        <translation>Mode de vol</translation>
    </message>
    <message>
        <source>portable device</source>
        <translation>appareil portable</translation>
    </message>
    <message>
        <source>airborne &lt; 4g</source>
        <translation>en vol &lt; 4 g</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>[h]</source>
        <translation>[h]</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <translation>Décalage UTC</translation>
    </message>
    <message>
        <source>-12:00</source>
        <translation>-12:00</translation>
    </message>
    <message>
        <source>-11:00</source>
        <translation>-11:00</translation>
    </message>
    <message>
        <source>-10:00</source>
        <translation>-10:00</translation>
    </message>
    <message>
        <source>-09:30</source>
        <translation>-09:30</translation>
    </message>
    <message>
        <source>-09:00</source>
        <translation>-09:00</translation>
    </message>
    <message>
        <source>-08:00</source>
        <translation>-08:00</translation>
    </message>
    <message>
        <source>-07:00</source>
        <translation>-07:00</translation>
    </message>
    <message>
        <source>-06:00</source>
        <translation>-06:00</translation>
    </message>
    <message>
        <source>-05:00</source>
        <translation>-05:00</translation>
    </message>
    <message>
        <source>-04:30</source>
        <translation>-04:30</translation>
    </message>
    <message>
        <source>-04:00</source>
        <translation>-04:00</translation>
    </message>
    <message>
        <source>-03:30</source>
        <translation>-03:30</translation>
    </message>
    <message>
        <source>-03:00</source>
        <translation>-03:00</translation>
    </message>
    <message>
        <source>-02:00</source>
        <translation>-02:00</translation>
    </message>
    <message>
        <source>-01:00</source>
        <translation>-01:00</translation>
    </message>
    <message>
        <source> 00:00</source>
        <translation> 00:00</translation>
    </message>
    <message>
        <source>+01:00</source>
        <translation>+01:00</translation>
    </message>
    <message>
        <source>+02:00</source>
        <translation>+02:00</translation>
    </message>
    <message>
        <source>+03:00</source>
        <translation>+03:00</translation>
    </message>
    <message>
        <source>+03:30</source>
        <translation>+03:30</translation>
    </message>
    <message>
        <source>+04:00</source>
        <translation>+04:00</translation>
    </message>
    <message>
        <source>+04:30</source>
        <translation>+04:30</translation>
    </message>
    <message>
        <source>+05:00</source>
        <translation>+05:00</translation>
    </message>
    <message>
        <source>+05:30</source>
        <translation>+05:30</translation>
    </message>
    <message>
        <source>+05:45</source>
        <translation>+05:45</translation>
    </message>
    <message>
        <source>+06:00</source>
        <translation>+06:00</translation>
    </message>
    <message>
        <source>+06:30</source>
        <translation>+06:30</translation>
    </message>
    <message>
        <source>+07:00</source>
        <translation>+07:00</translation>
    </message>
    <message>
        <source>+08:00</source>
        <translation>+08:00</translation>
    </message>
    <message>
        <source>+08:45</source>
        <translation>+08:45</translation>
    </message>
    <message>
        <source>+09:00</source>
        <translation>+09:00</translation>
    </message>
    <message>
        <source>+09:30</source>
        <translation>+09:30</translation>
    </message>
    <message>
        <source>+10:00</source>
        <translation>+10:00</translation>
    </message>
    <message>
        <source>+10:30</source>
        <translation>+10:30</translation>
    </message>
    <message>
        <source>+11:00</source>
        <translation>+11:00</translation>
    </message>
    <message>
        <source>+11:30</source>
        <translation>+11:30</translation>
    </message>
    <message>
        <source>+12:00</source>
        <translation>+12:00</translation>
    </message>
    <message>
        <source>+12:45</source>
        <translation>+12:45</translation>
    </message>
    <message>
        <source>+13:00</source>
        <translation>+13:00</translation>
    </message>
    <message>
        <source>+14:00</source>
        <translation>+14:00</translation>
    </message>
    <message>
        <source>Expert settings</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>min CNO</source>
        <translation>CNO min.</translation>
    </message>
    <message>
        <source>max SVs</source>
        <translation>Satellites max.</translation>
    </message>
    <message>
        <source>Init fix 3D</source>
        <translation>Fix 3D au départ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>min SVs</source>
        <translation>Satellites min.</translation>
    </message>
    <message>
        <source>Static hold tresh.</source>
        <translation>Seuil static hold</translation>
    </message>
    <message>
        <source>min elevation</source>
        <translation>Élévation min.</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>Intervalle d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Logging start</source>
        <translation>Début de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>0 - manual</source>
        <translation>0 - manuel</translation>
    </message>
    <message>
        <source>1 - always</source>
        <translation>1 - toujours</translation>
    </message>
    <message>
        <source>A - automatic</source>
        <translation>A - automatique</translation>
    </message>
    <message>
        <source>start / stop conditions automatic logging</source>
        <translation>Conditions de début / fin de l&apos;enregistrement automatique</translation>
    </message>
    <message>
        <source>Speed auto start</source>
        <translation>Début auto vitesse</translation>
    </message>
    <message>
        <source>[km/h]</source>
        <translation>[km/h]</translation>
    </message>
    <message>
        <source>Speed auto stop</source>
        <translation>Fin auto vitesse</translation>
    </message>
    <message>
        <source>Vario auto start</source>
        <translation>Début auto vario</translation>
    </message>
    <message>
        <source>Vario auto stop</source>
        <translation>Fin auto vario</translation>
    </message>
    <message>
        <source>Alti diff auto start</source>
        <translation>Début auto dénivelé</translation>
    </message>
    <message>
        <source>[m]</source>
        <translation>[m]</translation>
    </message>
    <message>
        <source>Alti diff auto stop</source>
        <translation>Fin auto dénivelé</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Capteur de pression</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Load configuration from a file</source>
        <translation>Charger la configuration depuis un fichier</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save configuration to a file</source>
        <translation>Enregistrer la configuration dans un fichier</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Change the language to English</source>
        <translation>Passer l&apos;interface en anglais</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Die Sprache auf deutsch umstellen</source>
        <translation>Passer l&apos;interface en allemand</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1: removed</source>
        <translation>%1 : supprimé</translation>
    </message>
    <message>
        <source>%1: added, %2</source>
        <translation>%1 : ajouté, %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1 : %2 → %3</translation>
    </message>
    <message>
        <source>Celvari config (CVx?????.cfg)</source>
        <translation>Configuration Celvari (CVx?????.cfg)</translation>
    </message>
    <message>
        <source>Force config (CVxforce.cfg)</source>
        <translation>Configuration forcée (CVxforce.cfg)</translation>
    </message>
    <message>
        <source>load configuration</source>
        <translation>Charger la configuration</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Charger la configuration</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être chargé.

%2</translation>
    </message>
    <message>
        <source>Values adjusted</source>
        <translation>Valeurs ajustées</translation>
    </message>
    <message>
        <source>These values of the file are outside what the device or the editor allows and were adjusted. The next save writes the adjusted values.

%1</source>
        <translation>Ces valeurs du fichier sortent des limites admises par l&apos;appareil ou par l&apos;éditeur et ont été ajustées. Le prochain enregistrement écrira les valeurs ajustées.

%1</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>A file with the name %1 already exists in folder
%2

replace it?</source>
        <translation>Un fichier nommé %1 existe déjà dans le dossier
%2

Le remplacer ?</translation>
    </message>
    <message>
        <source>No value changes.</source>
        <translation>Aucune valeur modifiée.</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.

%2</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>potentially dangerous settings</source>
        <translation>Réglages potentiellement dangereux</translation>
    </message>
    <message>
        <source>Changing any settings on this page might be dangerous.

You should consult the user manual of the Celvari, and be absolutely sure what you do, by changing any of this values.</source>
        <translation>Modifier les réglages de cette page peut être dangereux.

Consultez le manuel d&apos;utilisation du Celvari et ne modifiez ces valeurs que si vous êtes absolument sûr de ce que vous faites.</translation>
    </message>
</context>
</TS>
