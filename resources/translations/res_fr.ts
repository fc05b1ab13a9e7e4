<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CDevSetAutoCalCsI</name>
    <message>
        <source>AutoCalDown:</source>
        <translation>AutoCalDown:</translation>
    </message>
    <message>
        <source>AutoCalSigma:</source>
        <translation>AutoCalSigma:</translation>
    </message>
    <message>
        <source>AutoCalUp:</source>
        <translation>AutoCalUp:</translation>
    </message>
    <message>
        <source>Enable Autocalibration</source>
        <translation>Activer l&apos;étalonnage automatique</translation>
    </message>
</context>
<context>
    <name>CDevSetCsI</name>
    <message>
        <source>Coefficient A:</source>
        <translation>Coefficient A :</translation>
    </message>
    <message>
        <source>Coefficient B:</source>
        <translation>Coefficient B :</translation>
    </message>
    <message>
        <source>Coefficient K1:</source>
        <translation>Coefficient K1 :</translation>
    </message>
    <message>
        <source>Coefficient K2:</source>
        <translation>Coefficient K2 :</translation>
    </message>
    <message>
        <source>Coefficient N:</source>
        <translation>Coefficient N :</translation>
    </message>
    <message>
        <source>End channel:</source>
        <translation>Canal de fin :</translation>
    </message>
    <message>
        <source>Energy Autocalibration:</source>
        <translation>Étalonnage automatique en énergie :</translation>
    </message>
    <message>
        <source>Energy, keV:</source>
        <translation>Énergie, keV :</translation>
    </message>
    <message>
        <source>Energy1, keV:</source>
        <translation>Énergie 1, keV :</translation>
    </message>
    <message>
        <source>Energy2, keV:</source>
        <translation>Énergie 2, keV :</translation>
    </message>
    <message>
        <source>FWHM1, keV:</source>
        <translation>LMH1, keV :</translation>
    </message>
    <message>
        <source>FWHM2, keV:</source>
        <translation>LMH2, keV :</translation>
    </message>
    <message>
        <source>First Point:</source>
        <translation>Premier point :</translation>
    </message>
    <message>
        <source>Second Point:</source>
        <translation>Deuxième point :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Start channel:</source>
        <translation>Canal de début :</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>dFWHM:</source>
        <translation>dLMH :</translation>
    </message>
</context>
<context>
    <name>CDevSetDERCoeffCsI</name>
    <message>
        <source>DER Coefficient:</source>
        <translation>Coefficient DED :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
</context>
<context>
    <name>CDevSetGM</name>
    <message>
        <source>HV</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>arg_A</source>
        <translation>arg_A</translation>
    </message>
    <message>
        <source>arg_C</source>
        <translation>arg_C</translation>
    </message>
    <message>
        <source>datasource:</source>
        <translation>Source de données :</translation>
    </message>
    <message>
        <source>delta</source>
        <translation>delta</translation>
    </message>
    <message>
        <source>xAlfa</source>
        <translation>xAlfa</translation>
    </message>
    <message>
        <source>xBeta</source>
        <translation>xBeta</translation>
    </message>
    <message>
        <source>xDER</source>
        <translation>xDER</translation>
    </message>
</context>
<context>
    <name>CDevSetGeneral</name>
    <message>
        <source>Alarm:</source>
        <translation>Alarme :</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Instrument Information:</source>
        <translation>Informations sur l&apos;appareil :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>System Volume (0 - off):</source>
        <translation>Volume du système (0 - désactivé) :</translation>
    </message>
    <message>
        <source>Vibro</source>
        <translation>Vibreur</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuelle</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
</context>
<context>
    <name>CDevSetHistory</name>
    <message>
        <source>Cyclic History:</source>
        <translation>Historique circulaire :</translation>
    </message>
    <message>
        <source>History Interval, sec.:</source>
        <translation>Intervalle de l&apos;historique, s :</translation>
    </message>
    <message>
        <source>Synchronize Date &amp;&amp; Time</source>
        <translation>Synchroniser la date et l&apos;heure</translation>
    </message>
</context>
<context>
    <name>CDevSetIdentify</name>
    <message>
        <source>Absorber:</source>
        <translation>Absorbant :</translation>
    </message>
    <message>
        <source>Isotopes Library:</source>
        <translation>Bibliothèque d&apos;isotopes :</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Matériau :</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <translation>Matrice :</translation>
    </message>
    <message>
        <source>Search Sensitivity:</source>
        <translation>Sensibilité de recherche :</translation>
    </message>
    <message>
        <source>Thickness, mm:</source>
        <translation>Épaisseur, mm :</translation>
    </message>
</context>
<context>
    <name>CDevSetMeasure</name>
    <message>
        <source>Search In Measurement Mode</source>
        <translation>Recherche en mode mesure</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités :</translation>
    </message>
</context>
<context>
    <name>CDevSetNeutron</name>
    <message>
        <source>Calibration Time:</source>
        <translation>Durée d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Coefficient N:</source>
        <translation>Coefficient N :</translation>
    </message>
    <message>
        <source>Hi Level:</source>
        <translation>Niveau haut :</translation>
    </message>
    <message>
        <source>Hi Threshold:</source>
        <translation>Seuil haut :</translation>
    </message>
    <message>
        <source>Lo Level:</source>
        <translation>Niveau bas :</translation>
    </message>
    <message>
        <source>Lo Threshold:</source>
        <translation>Seuil bas :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
</context>
<context>
    <name>CDevSetPower</name>
    <message>
        <source>Battery Charge:</source>
        <translation>Charge de la batterie :</translation>
    </message>
    <message>
        <source>Battery Type:</source>
        <translation>Type de batterie :</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
</context>
<context>
    <name>CDevSetTechnoCsI</name>
    <message>
        <source>Am241 Hi Threshold:</source>
        <translation>Seuil haut Am241 :</translation>
    </message>
    <message>
        <source>AutoCalEner1:</source>
        <translation>AutoCalEner1:</translation>
    </message>
    <message>
        <source>AutoCalEner2:</source>
        <translation>AutoCalEner2:</translation>
    </message>
    <message>
        <source>AutoCalFWHMcoef:</source>
        <translation>AutoCalFWHMcoef:</translation>
    </message>
    <message>
        <source>AutoCalMax1:</source>
        <translation>AutoCalMax1:</translation>
    </message>
    <message>
        <source>AutoCalMax2:</source>
        <translation>AutoCalMax2:</translation>
    </message>
    <message>
        <source>AutoCalMin1:</source>
        <translation>AutoCalMin1:</translation>
    </message>
    <message>
        <source>AutoCalMin2:</source>
        <translation>AutoCalMin2:</translation>
    </message>
    <message>
        <source>Co60 Hi Threshold:</source>
        <translation>Seuil haut Co60 :</translation>
    </message>
    <message>
        <source>Co60 Lo Threshold:</source>
        <translation>Seuil bas Co60 :</translation>
    </message>
    <message>
        <source>Cs137 Hi Threshold:</source>
        <translation>Seuil haut Cs137 :</translation>
    </message>
    <message>
        <source>Cs137 Lo Threshold:</source>
        <translation>Seuil bas Cs137 :</translation>
    </message>
    <message>
        <source>FAP Coefficient:</source>
        <translation>Coefficient FAP :</translation>
    </message>
    <message>
        <source>Init Threshold:</source>
        <translation>Seuil initial :</translation>
    </message>
    <message>
        <source>K_Am241</source>
        <translation>K_Am241</translation>
    </message>
    <message>
        <source>K_Co60</source>
        <translation>K_Co60</translation>
    </message>
    <message>
        <source>K_Temp</source>
        <translation>K_Temp</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>Maximum Calibration Time, sec:</source>
        <translation>Durée maximale d&apos;étalonnage, s :</translation>
    </message>
    <message>
        <source>Minimum Calibration Counts:</source>
        <translation>Nombre minimal de coups d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>NegSpikeThres:</source>
        <translation>NegSpikeThres:</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Shutdown Timeout, sec:</source>
        <translation>Délai d&apos;arrêt, s :</translation>
    </message>
</context>
<context>
    <name>CDevSetThresholdsCsI</name>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
</context>
<context>
    <name>CDevSetTimeouts</name>
    <message>
        <source>Backlight  Timeout, sec. (0 - none):</source>
        <translation>Délai du rétroéclairage, s (0 - aucun) :</translation>
    </message>
    <message>
        <source>Max. Identify Time, min (0 - none):</source>
        <translation>Durée max. d&apos;identification, min (0 - aucune) :</translation>
    </message>
    <message>
        <source>Menu Timeout, sec (0 - none):</source>
        <translation>Délai du menu, s (0 - aucun) :</translation>
    </message>
    <message>
        <source>On Battery:</source>
        <translation>Sur batterie :</translation>
    </message>
    <message>
        <source>On External Power:</source>
        <translation>Sur alimentation externe :</translation>
    </message>
    <message>
        <source>Sound Label Timeout, sec (0 - none):</source>
        <translation>Délai de l&apos;étiquette sonore, s (0 - aucun) :</translation>
    </message>
    <message>
        <source>Start Identify Timeout, sec (0 - none):</source>
        <translation>Délai avant identification, s (0 - aucun) :</translation>
    </message>
</context>
<context>
    <name>NuclideLibrary</name>
    <message>
        <source>%1: %2 lines; a nuclide has 1 to %3</source>
        <translation>%1 : %2 raies ; un nucléide en a de 1 à %3</translation>
    </message>
    <message>
        <source>%1: energy &quot;%2&quot; is not a number from 10 to 3000 keV with at most two decimals</source>
        <translation>%1 : l&apos;énergie &quot;%2&quot; n&apos;est pas un nombre de 10 à 3000 keV avec au plus deux décimales</translation>
    </message>
    <message>
        <source>%1: energy %2 keV appears twice</source>
        <translation>%1 : l&apos;énergie %2 keV apparaît deux fois</translation>
    </message>
    <message>
        <source>%1: intensity &quot;%2&quot; is not a number above 0 and at most 200 with at most five decimals</source>
        <translation>%1 : l&apos;intensité &quot;%2&quot; n&apos;est pas un nombre supérieur à 0 et au plus 200 avec au plus cinq décimales</translation>
    </message>
    <message>
        <source>%1: nuclide %2 repeats %3</source>
        <translation>%1 : le nucléide %2 répète %3</translation>
    </message>
    <message>
        <source>%1: nuclide name &quot;%2&quot; is not 1 to 16 letters, digits or &quot;-&quot;</source>
        <translation>%1 : le nom de nucléide &quot;%2&quot; ne compte pas de 1 à 16 lettres, chiffres ou &quot;-&quot;</translation>
    </message>
    <message>
        <source>%1: the half-life is not at most 32 printable characters</source>
        <translation>%1 : la période ne compte pas au plus 32 caractères imprimables</translation>
    </message>
    <message>
        <source>%1: type &quot;%2&quot; is not Industrial, Medical, NORM or SNM</source>
        <translation>%1 : le type &quot;%2&quot; n&apos;est ni Industrial, ni Medical, ni NORM, ni SNM</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot be the root element; LIB.XML starts with &lt;NuclidesLibrary&gt;</source>
        <translation>&lt;%1&gt; ne peut pas être l&apos;élément racine ; LIB.XML commence par &lt;NuclidesLibrary&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot stand in &lt;%2&gt;</source>
        <translation>&lt;%1&gt; ne peut pas figurer dans &lt;%2&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; lacks the attribute %2</source>
        <translation>il manque l&apos;attribut %2 à &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>une déclaration de type de document n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>entity &amp;%1; is not allowed</source>
        <translation>l&apos;entité &amp;%1; n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>library %1 appears more than once</source>
        <translation>la bibliothèque %1 apparaît plus d&apos;une fois</translation>
    </message>
    <message>
        <source>library %1 holds %2 nuclides; at most %3 fit</source>
        <translation>la bibliothèque %1 contient %2 nucléides ; %3 au plus sont possibles</translation>
    </message>
    <message>
        <source>library name &quot;%1&quot; is not ansi, test or user</source>
        <translation>le nom de bibliothèque &quot;%1&quot; n&apos;est ni ansi, ni test, ni user</translation>
    </message>
    <message>
        <source>library version &quot;%1&quot; is not supported</source>
        <translation>la version de bibliothèque &quot;%1&quot; n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>processing instruction &lt;?%1?&gt; is not allowed</source>
        <translation>l&apos;instruction de traitement &lt;?%1?&gt; n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>text is not allowed in &lt;%1&gt;</source>
        <translation>le texte n&apos;est pas autorisé dans &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>le fichier dépasse 1 Mio</translation>
    </message>
    <message>
        <source>unknown attribute %1 of &lt;%2&gt;</source>
        <translation>attribut inconnu %1 de &lt;%2&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>élément inconnu &lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>kr3950</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>Échec de l&apos;initialisation OLE.  Vérifiez que les bibliothèques OLE sont de la bonne version.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>102</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>103</comment>
        <translation>HEURE</translation>
    </message>
    <message>
        <source>EVENT</source>
        <comment>104</comment>
        <translation>ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>VALUE</source>
        <comment>105</comment>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>LONGITUDE</source>
        <comment>106</comment>
        <translation>LONGITUDE</translation>
    </message>
    <message>
        <source>LATITUDE</source>
        <comment>107</comment>
        <translation>LATITUDE</translation>
    </message>
    <message>
        <source>Software version:</source>
        <comment>109</comment>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>110</comment>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>History Date</source>
        <comment>111</comment>
        <translation>Date de l&apos;historique</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>112</comment>
        <translation>Année</translation>
    </message>
    <message>
        <source>cps</source>
        <comment>113</comment>
        <translation>c/s</translation>
    </message>
    <message>
        <source>R/h</source>
        <comment>114</comment>
        <translation>R/h</translation>
    </message>
    <message>
        <source>mR/h</source>
        <comment>115</comment>
        <translation>mR/h</translation>
    </message>
    <message>
        <source>µR/h</source>
        <comment>116</comment>
        <translation>µR/h</translation>
    </message>
    <message>
        <source>Sv/h</source>
        <comment>117</comment>
        <translation>Sv/h</translation>
    </message>
    <message>
        <source>mSv/h</source>
        <comment>118</comment>
        <translation>mSv/h</translation>
    </message>
    <message>
        <source>µSv/h</source>
        <comment>119</comment>
        <translation>µSv/h</translation>
    </message>
    <message>
        <source>Connect to PC</source>
        <comment>120</comment>
        <translation>Connexion au PC</translation>
    </message>
    <message>
        <source>Disconnect from PC</source>
        <comment>121</comment>
        <translation>Déconnexion du PC</translation>
    </message>
    <message>
        <source>Instrument is on</source>
        <comment>122</comment>
        <translation>Appareil allumé</translation>
    </message>
    <message>
        <source>Instrument is off</source>
        <comment>123</comment>
        <translation>Appareil éteint</translation>
    </message>
    <message>
        <source>Instrument settings were changed</source>
        <comment>124</comment>
        <translation>Les paramètres de l&apos;appareil ont été modifiés</translation>
    </message>
    <message>
        <source>Spectrum was saved</source>
        <comment>125</comment>
        <translation>Spectre enregistré</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>126</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Expansion module was connected</source>
        <comment>127</comment>
        <translation>Module d&apos;extension connecté</translation>
    </message>
    <message>
        <source>KR3950 Built-In Software

KR3950
KR3950

KR3950BuiltInSoftware.Document
KR3950BuiltInSoftware.Document</source>
        <comment>128</comment>
        <translation>KR3950 Built-In Software

KR3950
KR3950

KR3950BuiltInSoftware.Document
KR3950BuiltInSoftware.Document</translation>
    </message>
    <message>
        <source>Neutron alarm</source>
        <comment>129</comment>
        <translation>Alarme neutrons</translation>
    </message>
    <message>
        <source>Gamma alarm</source>
        <comment>130</comment>
        <translation>Alarme gamma</translation>
    </message>
    <message>
        <source>Neutron background</source>
        <comment>131</comment>
        <translation>Bruit de fond neutrons</translation>
    </message>
    <message>
        <source>Gamma background</source>
        <comment>132</comment>
        <translation>Bruit de fond gamma</translation>
    </message>
    <message>
        <source>Calibration</source>
        <comment>133</comment>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>134</comment>
        <translation>N/D</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <comment>136</comment>
        <translation>CONNECTÉ</translation>
    </message>
    <message>
        <source>FILTERED</source>
        <comment>137</comment>
        <translation>FILTRÉ</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <comment>139</comment>
        <translation>DÉCONNECTÉ</translation>
    </message>
    <message>
        <source>ERROR! Incorrect password!</source>
        <comment>140</comment>
        <translation>ERREUR ! Mot de passe incorrect !</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>141</comment>
        <translation>Russe</translation>
    </message>
    <message>
        <source>English</source>
        <comment>142</comment>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>WARNING! The instrument&apos;s software will be replaced. This is irreversible action. Do you want to continue?</source>
        <comment>143</comment>
        <translation>AVERTISSEMENT ! Le logiciel de l&apos;appareil va être remplacé. Cette action est irréversible. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>WARNING! The instrument&apos;s firmware will be replaced. This is irreversible action. Do you want to continue?</source>
        <comment>144</comment>
        <translation>AVERTISSEMENT ! Le micrologiciel de l&apos;appareil va être remplacé. Cette action est irréversible. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>WARNING! All instrument&apos;s settings will be replaced by initial settings. This is irreversible action. Do you want to continue?</source>
        <comment>145</comment>
        <translation>AVERTISSEMENT ! Tous les paramètres de l&apos;appareil vont être remplacés par les paramètres initiaux. Cette action est irréversible. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>ERROR! Selected file is not a correct program file!</source>
        <comment>146</comment>
        <translation>ERREUR ! Le fichier sélectionné n&apos;est pas un fichier de programme valide !</translation>
    </message>
    <message>
        <source>Do you want to replace the current program (%1) with the new one (%2)?</source>
        <comment>147</comment>
        <translation>Voulez-vous remplacer le programme actuel (%1) par le nouveau (%2) ?</translation>
    </message>
    <message>
        <source>ERROR! Instrument settings were not read (corrupted file name: &quot;%1&quot;)! Check the device connection and repeat.</source>
        <comment>148</comment>
        <translation>ERREUR ! Les paramètres de l&apos;appareil n&apos;ont pas été lus (fichier endommagé : &quot;%1&quot;) ! Vérifiez la connexion de l&apos;appareil et recommencez.</translation>
    </message>
    <message>
        <source>ERROR! One or more parameters are out ot range! Check parameters and repeat operation.</source>
        <comment>149</comment>
        <translation>ERREUR ! Un ou plusieurs paramètres sont hors limites ! Vérifiez les paramètres et recommencez l&apos;opération.</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>150</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>151</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>S/N:</source>
        <comment>152</comment>
        <translation>N° série:</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <comment>153</comment>
        <translation>Alkaline</translation>
    </message>
    <message>
        <source>NiMH</source>
        <comment>154</comment>
        <translation>NiMH</translation>
    </message>
    <message>
        <source>Lo Threshold</source>
        <comment>155</comment>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <source>Hi Threshold</source>
        <comment>156</comment>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <source>ERROR! Instrument settings were not written! Check the device connection and repeat.</source>
        <comment>157</comment>
        <translation>ERREUR ! Les paramètres de l&apos;appareil n&apos;ont pas été écrits ! Vérifiez la connexion de l&apos;appareil et recommencez.</translation>
    </message>
    <message>
        <source>History was saved into %1 file, but not all additional information files could be saved into %2 folder. Files not saved: %3.</source>
        <comment>158</comment>
        <translation>L&apos;historique a été enregistré dans le fichier %1, mais les fichiers d&apos;informations supplémentaires n&apos;ont pas tous pu être enregistrés dans le dossier %2. Fichiers non enregistrés : %3.</translation>
    </message>
    <message>
        <source>History was successfully saved into %1 file. All additional information files (if exists) were saved into %2 folder.</source>
        <comment>159</comment>
        <translation>L&apos;historique a été enregistré dans le fichier %1. Tous les fichiers d&apos;informations supplémentaires (s&apos;il y en a) ont été enregistrés dans le dossier %2.</translation>
    </message>
    <message>
        <source>ERROR! Cannot save the history!</source>
        <comment>160</comment>
        <translation>ERREUR ! Impossible d&apos;enregistrer l&apos;historique !</translation>
    </message>
    <message>
        <source>WARNING! All history data will be deleted. This is irreversible action. Do you want to continue?</source>
        <comment>161</comment>
        <translation>AVERTISSEMENT ! Toutes les données de l&apos;historique vont être supprimées. Cette action est irréversible. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>WARNING! Do you want to remove saved spectrum too?</source>
        <comment>162</comment>
        <translation>AVERTISSEMENT ! Voulez-vous aussi supprimer les spectres enregistrés ?</translation>
    </message>
    <message>
        <source>Page:</source>
        <comment>163</comment>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>164</comment>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>166</comment>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>SPECTRUM INFORMATION&#xd;
&#xd;
</source>
        <comment>167</comment>
        <translation>INFORMATIONS SUR LE SPECTRE&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>Start Accumulation Date &amp; Time:&#x9;%1&#x9;%2&#xd;
</source>
        <comment>168</comment>
        <translation>Date et heure de début d&apos;accumulation :&#x9;%1&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Real Time &amp; Live Time, sec.:&#x9;&#x9;%.2f&#x9;%.2f&#xd;
</source>
        <comment>169</comment>
        <translation>Temps réel et temps actif, s :&#x9;&#x9;%.2f&#x9;%.2f&#xd;
</translation>
    </message>
    <message>
        <source>Energy Calibration Polynom:&#x9;&#x9;E = %.2f + %.3f*Ch + %.6f*Ch² keV&#xd;
</source>
        <comment>170</comment>
        <translation>Polynôme d&apos;étalonnage en énergie :&#x9;&#x9;E = %.2f + %.3f*Ch + %.6f*Ch² keV&#xd;
</translation>
    </message>
    <message>
        <source>FWHM Calibration Polynom:&#x9;&#x9;FWHM = %.2f + %.3f*n keV&#xd;
</source>
        <comment>171</comment>
        <translation>Polynôme d&apos;étalonnage LMH :&#x9;&#x9;LMH = %.2f + %.3f*n keV&#xd;
</translation>
    </message>
    <message>
        <source>GPS (Longitude, Lattitude):&#x9;&#x9;</source>
        <comment>172</comment>
        <translation>GPS (longitude, latitude) :&#x9;&#x9;</translation>
    </message>
    <message>
        <source>ERROR! Cannot save the spectrum!</source>
        <comment>173</comment>
        <translation>ERREUR ! Impossible d&apos;enregistrer le spectre !</translation>
    </message>
    <message>
        <source>IDENTIFY RESULT&#xd;
&#xd;
</source>
        <comment>174</comment>
        <translation>RÉSULTAT DE L&apos;IDENTIFICATION&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>Confidence - &#x9;</source>
        <comment>175</comment>
        <translation>Confiance - &#x9;</translation>
    </message>
    <message>
        <source>GBS Elektronik Identify Spectrum File (*.spe)|*.spe|ANSI 42_42 Spectrum File (*.xml)|*.xml||</source>
        <comment>176</comment>
        <translation>Fichier de spectre GBS Elektronik Identify (*.spe)|*.spe|Fichier de spectre ANSI 42_42 (*.xml)|*.xml||</translation>
    </message>
    <message>
        <source>Spectrum View</source>
        <comment>177</comment>
        <translation>Affichage du spectre</translation>
    </message>
    <message>
        <source>Instrument Settings</source>
        <comment>178</comment>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>ERROR! History was not removed from the instrument! Check the instrument connection and repeat.</source>
        <comment>179</comment>
        <translation>ERREUR ! L&apos;historique n&apos;a pas été supprimé de l&apos;appareil ! Vérifiez la connexion de l&apos;appareil et recommencez.</translation>
    </message>
    <message>
        <source>ERROR! Factory settings was not recovered! Check the instrument connection and repeat the operation.</source>
        <comment>180</comment>
        <translation>ERREUR ! Les paramètres d&apos;usine n&apos;ont pas été restaurés ! Vérifiez la connexion de l&apos;appareil et recommencez l&apos;opération.</translation>
    </message>
    <message>
        <source>INFORMATION! Factory settings was restored successfully! Fore more information see &quot;Instrumentnstrument Settings&quot; menu.</source>
        <comment>181</comment>
        <translation>INFORMATION ! Les paramètres d&apos;usine ont été restaurés ! Pour plus d&apos;informations, voir le menu « Paramètres de l&apos;appareil ».</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <comment>182</comment>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <source>FWHM Calibration:&#xd;
</source>
        <comment>183</comment>
        <translation>Étalonnage LMH :&#xd;
</translation>
    </message>
    <message>
        <source>&#x9;&#x9;&#x9;&#x9;Energy =  %.2f keV&#x9;FWHM = %.2f keV&#xd;
</source>
        <comment>184</comment>
        <translation>&#x9;&#x9;&#x9;&#x9;Énergie =  %.2f keV&#x9;LMH = %.2f keV&#xd;
</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>185</comment>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <comment>186</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>187</comment>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>188</comment>
        <translation>Enable</translation>
    </message>
    <message>
        <source>R/h</source>
        <comment>189</comment>
        <translation>R/h</translation>
    </message>
    <message>
        <source>Sv/h</source>
        <comment>190</comment>
        <translation>Sv/h</translation>
    </message>
    <message>
        <source>WARNING! It is necessary to restart the instrument.</source>
        <comment>192</comment>
        <translation>AVERTISSEMENT ! Il est nécessaire de redémarrer l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERROR! The address is incorrect!</source>
        <comment>193</comment>
        <translation>ERREUR ! L&apos;adresse est incorrecte !</translation>
    </message>
    <message>
        <source>ERROR! Password is incorrect!</source>
        <comment>194</comment>
        <translation>ERREUR ! Le mot de passe est incorrect !</translation>
    </message>
    <message>
        <source>ERROR! The timer interval value is incorect!</source>
        <comment>195</comment>
        <translation>ERREUR ! La valeur de l&apos;intervalle de temporisation est incorrecte !</translation>
    </message>
    <message>
        <source>Web server has been connected successfully!</source>
        <comment>196</comment>
        <translation>Connexion au serveur Web réussie !</translation>
    </message>
    <message>
        <source>ERROR! Cannot initialize a ZENET service! Check ZENET settings.</source>
        <comment>197</comment>
        <translation>ERREUR ! Impossible d&apos;initialiser le service ZENET ! Vérifiez les paramètres ZENET.</translation>
    </message>
    <message>
        <source>Second Threshold DER</source>
        <comment>198</comment>
        <translation>Deuxième seuil de DED</translation>
    </message>
    <message>
        <source>First Threshold DER</source>
        <comment>199</comment>
        <translation>Premier seuil de DED</translation>
    </message>
    <message>
        <source>ZENET</source>
        <comment>200</comment>
        <translation>ZENET</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>201</comment>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>202</comment>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Flash memory error</source>
        <comment>203</comment>
        <translation>Erreur de mémoire flash</translation>
    </message>
    <message>
        <source>CsI detector error</source>
        <comment>204</comment>
        <translation>Erreur du détecteur CsI</translation>
    </message>
    <message>
        <source>GM detector error</source>
        <comment>205</comment>
        <translation>Erreur du détecteur GM</translation>
    </message>
    <message>
        <source>Neutron detector error</source>
        <comment>206</comment>
        <translation>Erreur du détecteur de neutrons</translation>
    </message>
    <message>
        <source>Count Rate, %1.:&#x9;&#x9;%2&#xd;
</source>
        <comment>207</comment>
        <translation>Taux de comptage, %1 :&#x9;&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Dose Rate, %1.:&#x9;&#x9;%2&#xd;
</source>
        <comment>208</comment>
        <translation>Débit de dose, %1 :&#x9;&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Trmperature, deg.:&#x9;&#x9;%1&#xd;
</source>
        <comment>209</comment>
        <translation>Température, °C :&#x9;&#x9;%1&#xd;
</translation>
    </message>
    <message>
        <source>Battery is low</source>
        <comment>210</comment>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>WARNING! The current spectrum will be deleted. This is irreversible action. Do you want to continue?</source>
        <comment>211</comment>
        <translation>AVERTISSEMENT ! Le spectre actuel va être supprimé. Cette action est irréversible. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Gamma+GM</source>
        <comment>212</comment>
        <translation>Gamma+GM</translation>
    </message>
    <message>
        <source>Gamma</source>
        <comment>213</comment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>GM</source>
        <comment>214</comment>
        <translation>GM</translation>
    </message>
    <message>
        <source>none</source>
        <comment>215</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>none</source>
        <comment>216</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>ERROR! Cannot start nuclides library editor!</source>
        <comment>217</comment>
        <translation>ERREUR ! Impossible de démarrer l&apos;éditeur de la bibliothèque de nucléides !</translation>
    </message>
    <message>
        <source>ERROR! Cannot save nuclides library file!</source>
        <comment>218</comment>
        <translation>ERREUR ! Impossible d&apos;enregistrer le fichier de la bibliothèque de nucléides !</translation>
    </message>
    <message>
        <source>OL</source>
        <comment>219</comment>
        <translation>OL</translation>
    </message>
    <message>
        <source>German</source>
        <comment>220</comment>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <comment>221</comment>
        <translation>French</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>222</comment>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>German</source>
        <comment>223</comment>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <comment>224</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>225</comment>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>%1 was written.</source>
        <comment>232</comment>
        <translation>%1 a été écrit.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <comment>233</comment>
        <translation>%1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>WARNING! The instrument settings were changed outside this program while they were open here (%1). Nothing was written. Do you want to read the settings again? Your changes will be shown again where the setting still exists.</source>
        <comment>234</comment>
        <translation>ATTENTION ! Les paramètres de l&apos;appareil ont été modifiés en dehors de ce programme pendant qu&apos;ils étaient ouverts ici (%1). Rien n&apos;a été écrit. Voulez-vous relire les paramètres ? Vos modifications seront de nouveau affichées là où le paramètre existe encore.</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <comment>315</comment>
        <translation>Informations supplémentaires</translation>
    </message>
    <message>
        <source>History Filter</source>
        <comment>319</comment>
        <translation>Filtre de l&apos;historique</translation>
    </message>
    <message>
        <source>New Password</source>
        <comment>320</comment>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>General</source>
        <comment>321</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>322</comment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>General</source>
        <comment>323</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <comment>324</comment>
        <translation>Délais</translation>
    </message>
    <message>
        <source>History</source>
        <comment>325</comment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>326</comment>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Measurement</source>
        <comment>327</comment>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Detector CsI</source>
        <comment>328</comment>
        <translation>Détecteur CsI</translation>
    </message>
    <message>
        <source>Identify</source>
        <comment>329</comment>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Spectrum View</source>
        <comment>333</comment>
        <translation>Affichage du spectre</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>339</comment>
        <translation>Mesure en ligne</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>340</comment>
        <translation>Mesure en ligne</translation>
    </message>
    <message>
        <source>Detector CsI Techno</source>
        <comment>342</comment>
        <translation>Détecteur CsI (technique)</translation>
    </message>
    <message>
        <source>Detector CsI Thresholds</source>
        <comment>343</comment>
        <translation>Détecteur CsI : seuils</translation>
    </message>
    <message>
        <source>Detector CsI DER Coefficients</source>
        <comment>344</comment>
        <translation>Détecteur CsI : coefficients DED</translation>
    </message>
    <message>
        <source>Detector CsI Autocalibration</source>
        <comment>346</comment>
        <translation>Détecteur CsI : étalonnage automatique</translation>
    </message>
    <message>
        <source>Detector GM</source>
        <comment>347</comment>
        <translation>Détecteur GM</translation>
    </message>
    <message>
        <source>Detector Neutron</source>
        <comment>348</comment>
        <translation>Détecteur de neutrons</translation>
    </message>
    <message>
        <source>ZENET</source>
        <comment>349</comment>
        <translation>ZENET</translation>
    </message>
    <message>
        <source>Open selected additional information file (Spectrum, Sound or Image)
Open Additional Info</source>
        <comment>32772</comment>
        <translation>Ouvrir le fichier d&apos;informations supplémentaires sélectionné (spectre, son ou image)
Ouvrir les informations supplémentaires</translation>
    </message>
    <message>
        <source>GPS Info</source>
        <comment>32776</comment>
        <translation>Infos GPS</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>32778</comment>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <comment>32780</comment>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <source>Instrument Settings</source>
        <comment>32782</comment>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Save As...</source>
        <comment>32783</comment>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>32785</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*||</source>
        <comment>32786</comment>
        <translation>Fichier texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>32787</comment>
        <translation>Mesure en ligne</translation>
    </message>
    <message>
        <source>Clear History</source>
        <comment>32788</comment>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>ANSI 42_42 Spectrum File (*.xml)|*.xml||</source>
        <comment>32789</comment>
        <translation>Fichier de spectre ANSI 42_42 (*.xml)|*.xml||</translation>
    </message>
    <message>
        <source>ERROR! Cannot open selected spectrum file. File format is incorrect.</source>
        <comment>32790</comment>
        <translation>ERREUR ! Impossible d&apos;ouvrir le fichier de spectre sélectionné. Le format du fichier est incorrect.</translation>
    </message>
    <message>
        <source>MODE  TEST</source>
        <comment>32791</comment>
        <translation>MODE  TEST</translation>
    </message>
    <message>
        <source>MODE  CALIBRATION</source>
        <comment>32792</comment>
        <translation>MODE  ÉTALONNAGE</translation>
    </message>
    <message>
        <source>MODE  SEARCH</source>
        <comment>32793</comment>
        <translation>MODE  RECHERCHE</translation>
    </message>
    <message>
        <source>MODE  SPECTRUM ACCUMULATION</source>
        <comment>32794</comment>
        <translation>MODE  ACCUMULATION DU SPECTRE</translation>
    </message>
    <message>
        <source>MODE  ALARM</source>
        <comment>32795</comment>
        <translation>MODE  ALARME</translation>
    </message>
    <message>
        <source>MODE  ERROR</source>
        <comment>32796</comment>
        <translation>MODE  ERREUR</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>32798</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>32799</comment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Linear / Logarithm</source>
        <comment>32800</comment>
        <translation>Linéaire / logarithmique</translation>
    </message>
    <message>
        <source>Channel / Energy</source>
        <comment>32801</comment>
        <translation>Canal / énergie</translation>
    </message>
    <message>
        <source>Zoom in the spectrum relative to marker position
In</source>
        <comment>32802</comment>
        <translation>Agrandir le spectre autour de la position du marqueur
Agrandir</translation>
    </message>
    <message>
        <source>Out</source>
        <comment>32803</comment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>32804</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <comment>32805</comment>
        <translation>Défiler à gauche</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <comment>32806</comment>
        <translation>Défiler à droite</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>32808</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>View Spectrum</source>
        <comment>32809</comment>
        <translation>Afficher le spectre</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>32821</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit Nuclides Library</source>
        <comment>32824</comment>
        <translation>Modifier la bibliothèque de nucléides</translation>
    </message>
    <message>
        <source>KR3950 Built-In Software</source>
        <comment>57344</comment>
        <translation>KR3950 Built-In Software</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>57664</comment>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>This command is not available yet in this version.</source>
        <translation>Cette commande n&apos;est pas encore disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>kr3950::CHistoryFilter</name>
    <message>
        <source>Alarm</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bruit de fond</translation>
    </message>
    <message>
        <source>CPS values</source>
        <translation>Valeurs c/s</translation>
    </message>
    <message>
        <source>Show Events:</source>
        <translation>Afficher les événements :</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>kr3950::CHistoryOutputCommands</name>
    <message>
        <source>ERROR! Cannot save the track into %1 file!</source>
        <translation>ERREUR ! Impossible d&apos;enregistrer la trace dans le fichier %1 !</translation>
    </message>
    <message>
        <source>ERROR! The printer could not start printing.</source>
        <translation>ERREUR ! L&apos;imprimante n&apos;a pas pu commencer l&apos;impression.</translation>
    </message>
    <message>
        <source>GPX Track (*.gpx)</source>
        <translation>Trace GPX (*.gpx)</translation>
    </message>
    <message>
        <source>GeoJSON Points (*.geojson)</source>
        <translation>Points GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>Saving the history...</source>
        <translation>Enregistrement de l&apos;historique...</translation>
    </message>
    <message>
        <source>The track of %1 located events was saved into %2 file.</source>
        <translation>La trace de %1 événements localisés a été enregistrée dans le fichier %2.</translation>
    </message>
</context>
<context>
    <name>kr3950::CKR2840MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>A&amp;ppareil</translation>
    </message>
    <message>
        <source>Export Track...</source>
        <translation>Exporter la trace...</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save the located events of the day as a GPX or GeoJSON file for maps</source>
        <translation>Enregistrer les événements localisés du jour dans un fichier GPX ou GeoJSON pour les cartes</translation>
    </message>
    <message>
        <source>Show the pages of the history table as they will be printed</source>
        <translation>Afficher les pages du tableau de l&apos;historique telles qu&apos;elles seront imprimées</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Barre standard</translation>
    </message>
</context>
<context>
    <name>kr3950::CLibraryEditorWindow</name>
    <message numerus="yes">
        <source>%1 (and %n more)</source>
        <translation>
            <numerusform>%1 (et %n autre)</numerusform>
            <numerusform>%1 (et %n autres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Ajouter une raie</translation>
    </message>
    <message>
        <source>Add Nuclide</source>
        <translation>Ajouter un nucléide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Bibliothèque :</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Raies</translation>
    </message>
    <message>
        <source>Lines of %1</source>
        <translation>Raies de %1</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>Nucléides</translation>
    </message>
    <message>
        <source>Nuclides Library Editor</source>
        <translation>Éditeur de la bibliothèque de nucléides</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Supprimer la raie</translation>
    </message>
    <message>
        <source>Remove Nuclide</source>
        <translation>Supprimer le nucléide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The changes to the nuclides library are not saved. Close without saving?</source>
        <translation>Les modifications de la bibliothèque de nucléides ne sont pas enregistrées. Fermer sans enregistrer ?</translation>
    </message>
    <message>
        <source>The library cannot be written to %1.</source>
        <translation>La bibliothèque ne peut pas être écrite dans %1.</translation>
    </message>
    <message>
        <source>The nuclides library %1 cannot be read.
Line %2: %3</source>
        <translation>La bibliothèque de nucléides %1 ne peut pas être lue.
Ligne %2 : %3</translation>
    </message>
</context>
<context>
    <name>kr3950::CNewPasswDlg</name>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmez le mot de passe :</translation>
    </message>
    <message>
        <source>Enter Password:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Afficher les mots de passe</translation>
    </message>
</context>
<context>
    <name>kr3950::COnlineMeasViewBase</name>
    <message>
        <source>COUNT RATE (CPS):</source>
        <translation>TAUX DE COMPTAGE (C/S) :</translation>
    </message>
    <message>
        <source>COUNT RATE:</source>
        <translation>TAUX DE COMPTAGE :</translation>
    </message>
    <message>
        <source>GAMMA CHANNEL</source>
        <translation>CANAL GAMMA</translation>
    </message>
    <message>
        <source>MEASUREMENT:</source>
        <translation>MESURE :</translation>
    </message>
    <message>
        <source>NEUTRON CHANNEL</source>
        <translation>CANAL NEUTRONS</translation>
    </message>
    <message>
        <source>TEMPERATURE (DEG):</source>
        <translation>TEMPÉRATURE (°C) :</translation>
    </message>
</context>
<context>
    <name>kr3950::CPasswDlg</name>
    <message>
        <source>Enter Password:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
</context>
<context>
    <name>kr3950::CProgramSetGen</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Interface Language:</source>
        <translation>Langue de l&apos;interface :</translation>
    </message>
    <message>
        <source>Restore Initial Settings</source>
        <translation>Restaurer les paramètres initiaux</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
</context>
<context>
    <name>kr3950::CProgramSettZENET</name>
    <message>
        <source>Baud Rate:</source>
        <translation>Débit en bauds :</translation>
    </message>
    <message>
        <source>External GPS  (NMEA 0183)</source>
        <translation>GPS externe  (NMEA 0183)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Send data to ZENET</source>
        <translation>Envoyer les données à ZENET</translation>
    </message>
    <message>
        <source>Send on alarm</source>
        <translation>Envoyer en cas d&apos;alarme</translation>
    </message>
    <message>
        <source>Send on timer</source>
        <translation>Envoyer par minuterie</translation>
    </message>
    <message>
        <source>Server address (IP addr:port/rpcreceiver):</source>
        <translation>Adresse du serveur (adr. IP:port/rpcreceiver) :</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Timer interval, sec</source>
        <translation>Intervalle de la minuterie, s</translation>
    </message>
    <message>
        <source>Virtual COM Port Name:</source>
        <translation>Nom du port COM virtuel :</translation>
    </message>
    <message>
        <source>ZENET</source>
        <translation>ZENET</translation>
    </message>
</context>
<context>
    <name>kr3950::CSpectrumView</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>A&amp;grandissement</translation>
    </message>
    <message>
        <source>Export Plot...</source>
        <translation>Exporter le graphique...</translation>
    </message>
    <message>
        <source>Mark the gamma lines of common nuclides where the calibration puts them</source>
        <translation>Marquer les raies gamma des nucléides courants là où l&apos;étalonnage les place</translation>
    </message>
    <message>
        <source>Nuclide Lines</source>
        <translation>Raies des nucléides</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save the plot as it is shown as a PNG or SVG picture</source>
        <translation>Enregistrer le graphique tel qu&apos;il est affiché comme image PNG ou SVG</translation>
    </message>
</context>
<context>
    <name>kr3950::NuclideLineTableModel</name>
    <message>
        <source>Energy, keV</source>
        <translation>Énergie, keV</translation>
    </message>
    <message>
        <source>Intensity, per 100 decays</source>
        <translation>Intensité, pour 100 désintégrations</translation>
    </message>
</context>
<context>
    <name>kr3950::NuclideTableModel</name>
    <message>
        <source>Half-life</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nucléide</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>kr3950::PropertySheet</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
