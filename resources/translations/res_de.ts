<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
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
        <translation>Autokalibrierung aktivieren</translation>
    </message>
</context>
<context>
    <name>CDevSetCsI</name>
    <message>
        <source>Coefficient A:</source>
        <translation>Koeffizient A:</translation>
    </message>
    <message>
        <source>Coefficient B:</source>
        <translation>Koeffizient B:</translation>
    </message>
    <message>
        <source>Coefficient K1:</source>
        <translation>Koeffizient K1:</translation>
    </message>
    <message>
        <source>Coefficient K2:</source>
        <translation>Koeffizient K2:</translation>
    </message>
    <message>
        <source>Coefficient N:</source>
        <translation>Koeffizient N:</translation>
    </message>
    <message>
        <source>End channel:</source>
        <translation>Endkanal:</translation>
    </message>
    <message>
        <source>Energy Autocalibration:</source>
        <translation>Energie-Autokalibrierung:</translation>
    </message>
    <message>
        <source>Energy, keV:</source>
        <translation>Energie, keV:</translation>
    </message>
    <message>
        <source>Energy1, keV:</source>
        <translation>Energie 1, keV:</translation>
    </message>
    <message>
        <source>Energy2, keV:</source>
        <translation>Energie 2, keV:</translation>
    </message>
    <message>
        <source>FWHM1, keV:</source>
        <translation>Halbwertsbreite 1, keV:</translation>
    </message>
    <message>
        <source>FWHM2, keV:</source>
        <translation>Halbwertsbreite 2, keV:</translation>
    </message>
    <message>
        <source>First Point:</source>
        <translation>Erster Punkt:</translation>
    </message>
    <message>
        <source>Second Point:</source>
        <translation>Zweiter Punkt:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Start channel:</source>
        <translation>Anfangskanal:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>dFWHM:</source>
        <translation>dHalbwertsbreite:</translation>
    </message>
</context>
<context>
    <name>CDevSetDERCoeffCsI</name>
    <message>
        <source>DER Coefficient:</source>
        <translation>ODL-Koeffizient:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
</context>
<context>
    <name>CDevSetGM</name>
    <message>
        <source>HV</source>
        <translation>HS</translation>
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
        <translation>Datenquelle:</translation>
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
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Instrument Information:</source>
        <translation>Geräteinformationen:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>System Volume (0 - off):</source>
        <translation>Systemlautstärke (0 - aus):</translation>
    </message>
    <message>
        <source>Vibro</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Optisch</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
</context>
<context>
    <name>CDevSetHistory</name>
    <message>
        <source>Cyclic History:</source>
        <translation>Zyklischer Verlauf:</translation>
    </message>
    <message>
        <source>History Interval, sec.:</source>
        <translation>Verlaufsintervall, s:</translation>
    </message>
    <message>
        <source>Synchronize Date &amp;&amp; Time</source>
        <translation>Datum und Uhrzeit synchronisieren</translation>
    </message>
</context>
<context>
    <name>CDevSetIdentify</name>
    <message>
        <source>Absorber:</source>
        <translation>Absorber:</translation>
    </message>
    <message>
        <source>Isotopes Library:</source>
        <translation>Isotopenbibliothek:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <translation>Matrix:</translation>
    </message>
    <message>
        <source>Search Sensitivity:</source>
        <translation>Suchempfindlichkeit:</translation>
    </message>
    <message>
        <source>Thickness, mm:</source>
        <translation>Dicke, mm:</translation>
    </message>
</context>
<context>
    <name>CDevSetMeasure</name>
    <message>
        <source>Search In Measurement Mode</source>
        <translation>Suche im Messmodus</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
</context>
<context>
    <name>CDevSetNeutron</name>
    <message>
        <source>Calibration Time:</source>
        <translation>Kalibrierzeit:</translation>
    </message>
    <message>
        <source>Coefficient N:</source>
        <translation>Koeffizient N:</translation>
    </message>
    <message>
        <source>Hi Level:</source>
        <translation>Oberer Pegel:</translation>
    </message>
    <message>
        <source>Hi Threshold:</source>
        <translation>Oberer Schwellenwert:</translation>
    </message>
    <message>
        <source>Lo Level:</source>
        <translation>Unterer Pegel:</translation>
    </message>
    <message>
        <source>Lo Threshold:</source>
        <translation>Unterer Schwellenwert:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
</context>
<context>
    <name>CDevSetPower</name>
    <message>
        <source>Battery Charge:</source>
        <translation>Batterieladung:</translation>
    </message>
    <message>
        <source>Battery Type:</source>
        <translation>Batterietyp:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
</context>
<context>
    <name>CDevSetTechnoCsI</name>
    <message>
        <source>Am241 Hi Threshold:</source>
        <translation>Oberer Schwellenwert Am241:</translation>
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
        <translation>Oberer Schwellenwert Co60:</translation>
    </message>
    <message>
        <source>Co60 Lo Threshold:</source>
        <translation>Unterer Schwellenwert Co60:</translation>
    </message>
    <message>
        <source>Cs137 Hi Threshold:</source>
        <translation>Oberer Schwellenwert Cs137:</translation>
    </message>
    <message>
        <source>Cs137 Lo Threshold:</source>
        <translation>Unterer Schwellenwert Cs137:</translation>
    </message>
    <message>
        <source>FAP Coefficient:</source>
        <translation>FAP-Koeffizient:</translation>
    </message>
    <message>
        <source>Init Threshold:</source>
        <translation>Anfangsschwellenwert:</translation>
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
        <translation>Maximale Kalibrierzeit, s:</translation>
    </message>
    <message>
        <source>Minimum Calibration Counts:</source>
        <translation>Minimale Impulszahl der Kalibrierung:</translation>
    </message>
    <message>
        <source>NegSpikeThres:</source>
        <translation>NegSpikeThres:</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Shutdown Timeout, sec:</source>
        <translation>Abschaltzeit, s:</translation>
    </message>
</context>
<context>
    <name>CDevSetThresholdsCsI</name>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
</context>
<context>
    <name>CDevSetTimeouts</name>
    <message>
        <source>Backlight  Timeout, sec. (0 - none):</source>
        <translation>Zeitlimit der Hintergrundbeleuchtung, s (0 - keins):</translation>
    </message>
    <message>
        <source>Max. Identify Time, min (0 - none):</source>
        <translation>Max. Identifikationszeit, min (0 - keine):</translation>
    </message>
    <message>
        <source>Menu Timeout, sec (0 - none):</source>
        <translation>Zeitlimit des Menüs, s (0 - keins):</translation>
    </message>
    <message>
        <source>On Battery:</source>
        <translation>Im Batteriebetrieb:</translation>
    </message>
    <message>
        <source>On External Power:</source>
        <translation>Bei externer Stromversorgung:</translation>
    </message>
    <message>
        <source>Sound Label Timeout, sec (0 - none):</source>
        <translation>Zeitlimit der Tonmarke, s (0 - keins):</translation>
    </message>
    <message>
        <source>Start Identify Timeout, sec (0 - none):</source>
        <translation>Verzögerung bis zur Identifikation, s (0 - keine):</translation>
    </message>
</context>
<context>
    <name>NuclideLibrary</name>
    <message>
        <source>%1: %2 lines; a nuclide has 1 to %3</source>
        <translation>%1: %2 Linien; ein Nuklid hat 1 bis %3</translation>
    </message>
    <message>
        <source>%1: energy &quot;%2&quot; is not a number from 10 to 3000 keV with at most two decimals</source>
        <translation>%1: Energie &quot;%2&quot; ist keine Zahl von 10 bis 3000 keV mit höchstens zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>%1: energy %2 keV appears twice</source>
        <translation>%1: Energie %2 keV kommt zweimal vor</translation>
    </message>
    <message>
        <source>%1: intensity &quot;%2&quot; is not a number above 0 and at most 200 with at most five decimals</source>
        <translation>%1: Intensität &quot;%2&quot; ist keine Zahl über 0 und höchstens 200 mit höchstens fünf Nachkommastellen</translation>
    </message>
    <message>
        <source>%1: nuclide %2 repeats %3</source>
        <translation>%1: Nuklid %2 wiederholt %3</translation>
    </message>
    <message>
        <source>%1: nuclide name &quot;%2&quot; is not 1 to 16 letters, digits or &quot;-&quot;</source>
        <translation>%1: Nuklidname &quot;%2&quot; besteht nicht aus 1 bis 16 Buchstaben, Ziffern oder &quot;-&quot;</translation>
    </message>
    <message>
        <source>%1: the half-life is not at most 32 printable characters</source>
        <translation>%1: die Halbwertszeit hat nicht höchstens 32 druckbare Zeichen</translation>
    </message>
    <message>
        <source>%1: type &quot;%2&quot; is not Industrial, Medical, NORM or SNM</source>
        <translation>%1: Typ &quot;%2&quot; ist nicht Industrial, Medical, NORM oder SNM</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot be the root element; LIB.XML starts with &lt;NuclidesLibrary&gt;</source>
        <translation>&lt;%1&gt; kann nicht das Wurzelelement sein; LIB.XML beginnt mit &lt;NuclidesLibrary&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot stand in &lt;%2&gt;</source>
        <translation>&lt;%1&gt; kann nicht in &lt;%2&gt; stehen</translation>
    </message>
    <message>
        <source>&lt;%1&gt; lacks the attribute %2</source>
        <translation>&lt;%1&gt; fehlt das Attribut %2</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>eine Dokumenttypdeklaration ist nicht erlaubt</translation>
    </message>
    <message>
        <source>entity &amp;%1; is not allowed</source>
        <translation>Entität &amp;%1; ist nicht erlaubt</translation>
    </message>
    <message>
        <source>library %1 appears more than once</source>
        <translation>Bibliothek %1 kommt mehr als einmal vor</translation>
    </message>
    <message>
        <source>library %1 holds %2 nuclides; at most %3 fit</source>
        <translation>Bibliothek %1 enthält %2 Nuklide; höchstens %3 sind möglich</translation>
    </message>
    <message>
        <source>library name &quot;%1&quot; is not ansi, test or user</source>
        <translation>Bibliotheksname &quot;%1&quot; ist nicht ansi, test oder user</translation>
    </message>
    <message>
        <source>library version &quot;%1&quot; is not supported</source>
        <translation>Bibliotheksversion &quot;%1&quot; wird nicht unterstützt</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>processing instruction &lt;?%1?&gt; is not allowed</source>
        <translation>Verarbeitungsanweisung &lt;?%1?&gt; ist nicht erlaubt</translation>
    </message>
    <message>
        <source>text is not allowed in &lt;%1&gt;</source>
        <translation>Text ist in &lt;%1&gt; nicht erlaubt</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>die Datei ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>unknown attribute %1 of &lt;%2&gt;</source>
        <translation>unbekanntes Attribut %1 von &lt;%2&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>kr3950</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>OLE-Initialisierung fehlgeschlagen.  Stellen Sie sicher, dass die OLE-Bibliotheken die richtige Version haben.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>102</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>103</comment>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>EVENT</source>
        <comment>104</comment>
        <translation>EREIGNIS</translation>
    </message>
    <message>
        <source>VALUE</source>
        <comment>105</comment>
        <translation>WERT</translation>
    </message>
    <message>
        <source>LONGITUDE</source>
        <comment>106</comment>
        <translation>LÄNGE</translation>
    </message>
    <message>
        <source>LATITUDE</source>
        <comment>107</comment>
        <translation>BREITE</translation>
    </message>
    <message>
        <source>Software version:</source>
        <comment>109</comment>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>110</comment>
        <translation>Info...</translation>
    </message>
    <message>
        <source>History Date</source>
        <comment>111</comment>
        <translation>Verlaufsdatum</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>112</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>cps</source>
        <comment>113</comment>
        <translation>Imp/s</translation>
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
        <translation>Verbindung mit PC</translation>
    </message>
    <message>
        <source>Disconnect from PC</source>
        <comment>121</comment>
        <translation>Trennung vom PC</translation>
    </message>
    <message>
        <source>Instrument is on</source>
        <comment>122</comment>
        <translation>Gerät eingeschaltet</translation>
    </message>
    <message>
        <source>Instrument is off</source>
        <comment>123</comment>
        <translation>Gerät ausgeschaltet</translation>
    </message>
    <message>
        <source>Instrument settings were changed</source>
        <comment>124</comment>
        <translation>Geräteeinstellungen wurden geändert</translation>
    </message>
    <message>
        <source>Spectrum was saved</source>
        <comment>125</comment>
        <translation>Spektrum wurde gespeichert</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>126</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Expansion module was connected</source>
        <comment>127</comment>
        <translation>Erweiterungsmodul wurde angeschlossen</translation>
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
        <translation>Neutronenalarm</translation>
    </message>
    <message>
        <source>Gamma alarm</source>
        <comment>130</comment>
        <translation>Gammaalarm</translation>
    </message>
    <message>
        <source>Neutron background</source>
        <comment>131</comment>
        <translation>Neutronenuntergrund</translation>
    </message>
    <message>
        <source>Gamma background</source>
        <comment>132</comment>
        <translation>Gammauntergrund</translation>
    </message>
    <message>
        <source>Calibration</source>
        <comment>133</comment>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>134</comment>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <comment>136</comment>
        <translation>VERBUNDEN</translation>
    </message>
    <message>
        <source>FILTERED</source>
        <comment>137</comment>
        <translation>GEFILTERT</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <comment>139</comment>
        <translation>GETRENNT</translation>
    </message>
    <message>
        <source>ERROR! Incorrect password!</source>
        <comment>140</comment>
        <translation>FEHLER! Falsches Passwort!</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>141</comment>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>English</source>
        <comment>142</comment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>WARNING! The instrument&apos;s software will be replaced. This is irreversible action. Do you want to continue?</source>
        <comment>143</comment>
        <translation>WARNUNG! Die Software des Geräts wird ersetzt. Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>WARNING! The instrument&apos;s firmware will be replaced. This is irreversible action. Do you want to continue?</source>
        <comment>144</comment>
        <translation>WARNUNG! Die Firmware des Geräts wird ersetzt. Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>WARNING! All instrument&apos;s settings will be replaced by initial settings. This is irreversible action. Do you want to continue?</source>
        <comment>145</comment>
        <translation>WARNUNG! Alle Geräteeinstellungen werden durch die Werkseinstellungen ersetzt. Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>ERROR! Selected file is not a correct program file!</source>
        <comment>146</comment>
        <translation>FEHLER! Die ausgewählte Datei ist keine gültige Programmdatei!</translation>
    </message>
    <message>
        <source>Do you want to replace the current program (%1) with the new one (%2)?</source>
        <comment>147</comment>
        <translation>Möchten Sie das aktuelle Programm (%1) durch das neue (%2) ersetzen?</translation>
    </message>
    <message>
        <source>ERROR! Instrument settings were not read (corrupted file name: &quot;%1&quot;)! Check the device connection and repeat.</source>
        <comment>148</comment>
        <translation>FEHLER! Die Geräteeinstellungen wurden nicht gelesen (beschädigte Datei: &quot;%1&quot;)! Prüfen Sie die Verbindung zum Gerät und wiederholen Sie den Vorgang.</translation>
    </message>
    <message>
        <source>ERROR! One or more parameters are out ot range! Check parameters and repeat operation.</source>
        <comment>149</comment>
        <translation>FEHLER! Ein oder mehrere Parameter liegen außerhalb des zulässigen Bereichs! Prüfen Sie die Parameter und wiederholen Sie den Vorgang.</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>150</comment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>151</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>S/N:</source>
        <comment>152</comment>
        <translation>Ser.-Nr.:</translation>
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
        <translation>Unterer Schwellenwert</translation>
    </message>
    <message>
        <source>Hi Threshold</source>
        <comment>156</comment>
        <translation>Oberer Schwellenwert</translation>
    </message>
    <message>
        <source>ERROR! Instrument settings were not written! Check the device connection and repeat.</source>
        <comment>157</comment>
        <translation>FEHLER! Die Geräteeinstellungen wurden nicht geschrieben! Prüfen Sie die Verbindung zum Gerät und wiederholen Sie den Vorgang.</translation>
    </message>
    <message>
        <source>History was saved into %1 file, but not all additional information files could be saved into %2 folder. Files not saved: %3.</source>
        <comment>158</comment>
        <translation>Der Verlauf wurde in der Datei %1 gespeichert, aber nicht alle Zusatzinformationsdateien konnten im Ordner %2 gespeichert werden. Nicht gespeicherte Dateien: %3.</translation>
    </message>
    <message>
        <source>History was successfully saved into %1 file. All additional information files (if exists) were saved into %2 folder.</source>
        <comment>159</comment>
        <translation>Der Verlauf wurde erfolgreich in der Datei %1 gespeichert. Alle Zusatzinformationsdateien (falls vorhanden) wurden im Ordner %2 gespeichert.</translation>
    </message>
    <message>
        <source>ERROR! Cannot save the history!</source>
        <comment>160</comment>
        <translation>FEHLER! Der Verlauf kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>WARNING! All history data will be deleted. This is irreversible action. Do you want to continue?</source>
        <comment>161</comment>
        <translation>WARNUNG! Alle Verlaufsdaten werden gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>WARNING! Do you want to remove saved spectrum too?</source>
        <comment>162</comment>
        <translation>WARNUNG! Möchten Sie auch die gespeicherten Spektren löschen?</translation>
    </message>
    <message>
        <source>Page:</source>
        <comment>163</comment>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>164</comment>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>166</comment>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>SPECTRUM INFORMATION&#xd;
&#xd;
</source>
        <comment>167</comment>
        <translation>SPEKTRUMINFORMATIONEN&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>Start Accumulation Date &amp; Time:&#x9;%1&#x9;%2&#xd;
</source>
        <comment>168</comment>
        <translation>Datum und Uhrzeit des Messbeginns:&#x9;%1&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Real Time &amp; Live Time, sec.:&#x9;&#x9;%.2f&#x9;%.2f&#xd;
</source>
        <comment>169</comment>
        <translation>Echtzeit und Live-Zeit, s:&#x9;&#x9;%.2f&#x9;%.2f&#xd;
</translation>
    </message>
    <message>
        <source>Energy Calibration Polynom:&#x9;&#x9;E = %.2f + %.3f*Ch + %.6f*Ch² keV&#xd;
</source>
        <comment>170</comment>
        <translation>Energiekalibrierpolynom:&#x9;&#x9;E = %.2f + %.3f*Ch + %.6f*Ch² keV&#xd;
</translation>
    </message>
    <message>
        <source>FWHM Calibration Polynom:&#x9;&#x9;FWHM = %.2f + %.3f*n keV&#xd;
</source>
        <comment>171</comment>
        <translation>FWHM-Kalibrierpolynom:&#x9;&#x9;FWHM = %.2f + %.3f*n keV&#xd;
</translation>
    </message>
    <message>
        <source>GPS (Longitude, Lattitude):&#x9;&#x9;</source>
        <comment>172</comment>
        <translation>GPS (Länge, Breite):&#x9;&#x9;</translation>
    </message>
    <message>
        <source>ERROR! Cannot save the spectrum!</source>
        <comment>173</comment>
        <translation>FEHLER! Das Spektrum kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>IDENTIFY RESULT&#xd;
&#xd;
</source>
        <comment>174</comment>
        <translation>IDENTIFIKATIONSERGEBNIS&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>Confidence - &#x9;</source>
        <comment>175</comment>
        <translation>Konfidenz - &#x9;</translation>
    </message>
    <message>
        <source>GBS Elektronik Identify Spectrum File (*.spe)|*.spe|ANSI 42_42 Spectrum File (*.xml)|*.xml||</source>
        <comment>176</comment>
        <translation>GBS Elektronik Identify-Spektrumdatei (*.spe)|*.spe|ANSI 42_42-Spektrumdatei (*.xml)|*.xml||</translation>
    </message>
    <message>
        <source>Spectrum View</source>
        <comment>177</comment>
        <translation>Spektrumansicht</translation>
    </message>
    <message>
        <source>Instrument Settings</source>
        <comment>178</comment>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>ERROR! History was not removed from the instrument! Check the instrument connection and repeat.</source>
        <comment>179</comment>
        <translation>FEHLER! Der Verlauf wurde nicht aus dem Gerät gelöscht! Prüfen Sie die Verbindung zum Gerät und wiederholen Sie den Vorgang.</translation>
    </message>
    <message>
        <source>ERROR! Factory settings was not recovered! Check the instrument connection and repeat the operation.</source>
        <comment>180</comment>
        <translation>FEHLER! Die Werkseinstellungen wurden nicht wiederhergestellt! Prüfen Sie die Verbindung zum Gerät und wiederholen Sie den Vorgang.</translation>
    </message>
    <message>
        <source>INFORMATION! Factory settings was restored successfully! Fore more information see &quot;Instrumentnstrument Settings&quot; menu.</source>
        <comment>181</comment>
        <translation>INFORMATION! Die Werkseinstellungen wurden erfolgreich wiederhergestellt! Weitere Informationen finden Sie im Menü „Geräteeinstellungen“.</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <comment>182</comment>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>FWHM Calibration:&#xd;
</source>
        <comment>183</comment>
        <translation>FWHM-Kalibrierung:&#xd;
</translation>
    </message>
    <message>
        <source>&#x9;&#x9;&#x9;&#x9;Energy =  %.2f keV&#x9;FWHM = %.2f keV&#xd;
</source>
        <comment>184</comment>
        <translation>&#x9;&#x9;&#x9;&#x9;Energie =  %.2f keV&#x9;FWHM = %.2f keV&#xd;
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
        <translation>WARNUNG! Das Gerät muss neu gestartet werden.</translation>
    </message>
    <message>
        <source>ERROR! The address is incorrect!</source>
        <comment>193</comment>
        <translation>FEHLER! Die Adresse ist ungültig!</translation>
    </message>
    <message>
        <source>ERROR! Password is incorrect!</source>
        <comment>194</comment>
        <translation>FEHLER! Das Passwort ist falsch!</translation>
    </message>
    <message>
        <source>ERROR! The timer interval value is incorect!</source>
        <comment>195</comment>
        <translation>FEHLER! Der Wert des Timerintervalls ist ungültig!</translation>
    </message>
    <message>
        <source>Web server has been connected successfully!</source>
        <comment>196</comment>
        <translation>Die Verbindung zum Webserver wurde erfolgreich hergestellt!</translation>
    </message>
    <message>
        <source>ERROR! Cannot initialize a ZENET service! Check ZENET settings.</source>
        <comment>197</comment>
        <translation>FEHLER! Der ZENET-Dienst kann nicht initialisiert werden! Prüfen Sie die ZENET-Einstellungen.</translation>
    </message>
    <message>
        <source>Second Threshold DER</source>
        <comment>198</comment>
        <translation>Zweiter ODL-Schwellenwert</translation>
    </message>
    <message>
        <source>First Threshold DER</source>
        <comment>199</comment>
        <translation>Erster ODL-Schwellenwert</translation>
    </message>
    <message>
        <source>ZENET</source>
        <comment>200</comment>
        <translation>ZENET</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>201</comment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>202</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Flash memory error</source>
        <comment>203</comment>
        <translation>Fehler im Flash-Speicher</translation>
    </message>
    <message>
        <source>CsI detector error</source>
        <comment>204</comment>
        <translation>Fehler des CsI-Detektors</translation>
    </message>
    <message>
        <source>GM detector error</source>
        <comment>205</comment>
        <translation>Fehler des GM-Detektors</translation>
    </message>
    <message>
        <source>Neutron detector error</source>
        <comment>206</comment>
        <translation>Fehler des Neutronendetektors</translation>
    </message>
    <message>
        <source>Count Rate, %1.:&#x9;&#x9;%2&#xd;
</source>
        <comment>207</comment>
        <translation>Zählrate, %1:&#x9;&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Dose Rate, %1.:&#x9;&#x9;%2&#xd;
</source>
        <comment>208</comment>
        <translation>Dosisleistung, %1:&#x9;&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Trmperature, deg.:&#x9;&#x9;%1&#xd;
</source>
        <comment>209</comment>
        <translation>Temperatur, °C:&#x9;&#x9;%1&#xd;
</translation>
    </message>
    <message>
        <source>Battery is low</source>
        <comment>210</comment>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>WARNING! The current spectrum will be deleted. This is irreversible action. Do you want to continue?</source>
        <comment>211</comment>
        <translation>WARNUNG! Das aktuelle Spektrum wird gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie fortfahren?</translation>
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
        <translation>keine</translation>
    </message>
    <message>
        <source>none</source>
        <comment>216</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>ERROR! Cannot start nuclides library editor!</source>
        <comment>217</comment>
        <translation>FEHLER! Der Nuklidbibliothek-Editor kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>ERROR! Cannot save nuclides library file!</source>
        <comment>218</comment>
        <translation>FEHLER! Die Nuklidbibliotheksdatei kann nicht gespeichert werden!</translation>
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
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <comment>224</comment>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>225</comment>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>%1 was written.</source>
        <comment>232</comment>
        <translation>%1 wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <comment>233</comment>
        <translation>%1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>WARNING! The instrument settings were changed outside this program while they were open here (%1). Nothing was written. Do you want to read the settings again? Your changes will be shown again where the setting still exists.</source>
        <comment>234</comment>
        <translation>WARNUNG! Die Geräteeinstellungen wurden außerhalb dieses Programms geändert, während sie hier geöffnet waren (%1). Es wurde nichts geschrieben. Möchten Sie die Einstellungen neu lesen? Ihre Änderungen werden wieder angezeigt, wo die Einstellung noch vorhanden ist.</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <comment>315</comment>
        <translation>Zusatzinformationen</translation>
    </message>
    <message>
        <source>History Filter</source>
        <comment>319</comment>
        <translation>Verlaufsfilter</translation>
    </message>
    <message>
        <source>New Password</source>
        <comment>320</comment>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>General</source>
        <comment>321</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>322</comment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>General</source>
        <comment>323</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <comment>324</comment>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>History</source>
        <comment>325</comment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>326</comment>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <comment>327</comment>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Detector CsI</source>
        <comment>328</comment>
        <translation>CsI-Detektor</translation>
    </message>
    <message>
        <source>Identify</source>
        <comment>329</comment>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Spectrum View</source>
        <comment>333</comment>
        <translation>Spektrumansicht</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>339</comment>
        <translation>Online-Messung</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>340</comment>
        <translation>Online-Messung</translation>
    </message>
    <message>
        <source>Detector CsI Techno</source>
        <comment>342</comment>
        <translation>CsI-Detektor (Technik)</translation>
    </message>
    <message>
        <source>Detector CsI Thresholds</source>
        <comment>343</comment>
        <translation>CsI-Detektor: Schwellen</translation>
    </message>
    <message>
        <source>Detector CsI DER Coefficients</source>
        <comment>344</comment>
        <translation>CsI-Detektor: ODL-Koeffizienten</translation>
    </message>
    <message>
        <source>Detector CsI Autocalibration</source>
        <comment>346</comment>
        <translation>CsI-Detektor: Autokalibrierung</translation>
    </message>
    <message>
        <source>Detector GM</source>
        <comment>347</comment>
        <translation>GM-Detektor</translation>
    </message>
    <message>
        <source>Detector Neutron</source>
        <comment>348</comment>
        <translation>Neutronendetektor</translation>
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
        <translation>Ausgewählte Zusatzinformationsdatei öffnen (Spektrum, Ton oder Bild)
Zusatzinformationen öffnen</translation>
    </message>
    <message>
        <source>GPS Info</source>
        <comment>32776</comment>
        <translation>GPS-Info</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>32778</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <comment>32780</comment>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Instrument Settings</source>
        <comment>32782</comment>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <comment>32783</comment>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>32785</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*||</source>
        <comment>32786</comment>
        <translation>Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>32787</comment>
        <translation>Online-Messung</translation>
    </message>
    <message>
        <source>Clear History</source>
        <comment>32788</comment>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>ANSI 42_42 Spectrum File (*.xml)|*.xml||</source>
        <comment>32789</comment>
        <translation>ANSI 42_42-Spektrumdatei (*.xml)|*.xml||</translation>
    </message>
    <message>
        <source>ERROR! Cannot open selected spectrum file. File format is incorrect.</source>
        <comment>32790</comment>
        <translation>FEHLER! Die ausgewählte Spektrumdatei kann nicht geöffnet werden. Das Dateiformat ist ungültig.</translation>
    </message>
    <message>
        <source>MODE  TEST</source>
        <comment>32791</comment>
        <translation>MODUS  TEST</translation>
    </message>
    <message>
        <source>MODE  CALIBRATION</source>
        <comment>32792</comment>
        <translation>MODUS  KALIBRIERUNG</translation>
    </message>
    <message>
        <source>MODE  SEARCH</source>
        <comment>32793</comment>
        <translation>MODUS  SUCHE</translation>
    </message>
    <message>
        <source>MODE  SPECTRUM ACCUMULATION</source>
        <comment>32794</comment>
        <translation>MODUS  SPEKTRUMAUFNAHME</translation>
    </message>
    <message>
        <source>MODE  ALARM</source>
        <comment>32795</comment>
        <translation>MODUS  ALARM</translation>
    </message>
    <message>
        <source>MODE  ERROR</source>
        <comment>32796</comment>
        <translation>MODUS  FEHLER</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>32798</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>32799</comment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Linear / Logarithm</source>
        <comment>32800</comment>
        <translation>Linear / Logarithmisch</translation>
    </message>
    <message>
        <source>Channel / Energy</source>
        <comment>32801</comment>
        <translation>Kanal / Energie</translation>
    </message>
    <message>
        <source>Zoom in the spectrum relative to marker position
In</source>
        <comment>32802</comment>
        <translation>Spektrum um die Markerposition vergrößern
Vergrößern</translation>
    </message>
    <message>
        <source>Out</source>
        <comment>32803</comment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>32804</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <comment>32805</comment>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <comment>32806</comment>
        <translation>Nach rechts blättern</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>32808</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>View Spectrum</source>
        <comment>32809</comment>
        <translation>Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>32821</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit Nuclides Library</source>
        <comment>32824</comment>
        <translation>Nuklidbibliothek bearbeiten</translation>
    </message>
    <message>
        <source>KR3950 Built-In Software</source>
        <comment>57344</comment>
        <translation>KR3950 Built-In Software</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>57664</comment>
        <translation>Info...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>This command is not available yet in this version.</source>
        <translation>Dieser Befehl ist in dieser Version noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>kr3950::CHistoryFilter</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Untergrund</translation>
    </message>
    <message>
        <source>CPS values</source>
        <translation>Imp/s-Werte</translation>
    </message>
    <message>
        <source>Show Events:</source>
        <translation>Ereignisse anzeigen:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemereignisse</translation>
    </message>
</context>
<context>
    <name>kr3950::CHistoryOutputCommands</name>
    <message>
        <source>ERROR! Cannot save the track into %1 file!</source>
        <translation>FEHLER! Der Track kann nicht in der Datei %1 gespeichert werden!</translation>
    </message>
    <message>
        <source>ERROR! The printer could not start printing.</source>
        <translation>FEHLER! Der Drucker konnte den Druck nicht beginnen.</translation>
    </message>
    <message>
        <source>GPX Track (*.gpx)</source>
        <translation>GPX-Track (*.gpx)</translation>
    </message>
    <message>
        <source>GeoJSON Points (*.geojson)</source>
        <translation>GeoJSON-Punkte (*.geojson)</translation>
    </message>
    <message>
        <source>Saving the history...</source>
        <translation>Verlauf wird gespeichert...</translation>
    </message>
    <message>
        <source>The track of %1 located events was saved into %2 file.</source>
        <translation>Der Track mit %1 Ereignissen mit Koordinaten wurde in der Datei %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>kr3950::CKR2840MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>Export Track...</source>
        <translation>Track exportieren...</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Save the located events of the day as a GPX or GeoJSON file for maps</source>
        <translation>Die Ereignisse des Tages mit Koordinaten als GPX- oder GeoJSON-Datei für Karten speichern</translation>
    </message>
    <message>
        <source>Show the pages of the history table as they will be printed</source>
        <translation>Die Seiten der Verlaufstabelle so anzeigen, wie sie gedruckt werden</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardsymbolleiste</translation>
    </message>
</context>
<context>
    <name>kr3950::CLibraryEditorWindow</name>
    <message numerus="yes">
        <source>%1 (and %n more)</source>
        <translation>
            <numerusform>%1 (und %n weiterer)</numerusform>
            <numerusform>%1 (und %n weitere)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add Nuclide</source>
        <translation>Nuklid hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Bibliothek:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Lines of %1</source>
        <translation>Linien von %1</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>Nuklide</translation>
    </message>
    <message>
        <source>Nuclides Library Editor</source>
        <translation>Nuklidbibliothek-Editor</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Linie entfernen</translation>
    </message>
    <message>
        <source>Remove Nuclide</source>
        <translation>Nuklid entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The changes to the nuclides library are not saved. Close without saving?</source>
        <translation>Die Änderungen an der Nuklidbibliothek sind nicht gespeichert. Ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>The library cannot be written to %1.</source>
        <translation>Die Bibliothek kann nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The nuclides library %1 cannot be read.
Line %2: %3</source>
        <translation>Die Nuklidbibliothek %1 kann nicht gelesen werden.
Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>kr3950::CNewPasswDlg</name>
    <message>
        <source>Confirm Password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Enter Password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Passwörter anzeigen</translation>
    </message>
</context>
<context>
    <name>kr3950::COnlineMeasViewBase</name>
    <message>
        <source>COUNT RATE (CPS):</source>
        <translation>ZÄHLRATE (IMP/S):</translation>
    </message>
    <message>
        <source>COUNT RATE:</source>
        <translation>ZÄHLRATE:</translation>
    </message>
    <message>
        <source>GAMMA CHANNEL</source>
        <translation>GAMMAKANAL</translation>
    </message>
    <message>
        <source>MEASUREMENT:</source>
        <translation>MESSUNG:</translation>
    </message>
    <message>
        <source>NEUTRON CHANNEL</source>
        <translation>NEUTRONENKANAL</translation>
    </message>
    <message>
        <source>TEMPERATURE (DEG):</source>
        <translation>TEMPERATUR (°C):</translation>
    </message>
</context>
<context>
    <name>kr3950::CPasswDlg</name>
    <message>
        <source>Enter Password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
</context>
<context>
    <name>kr3950::CProgramSetGen</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareaktualisierung</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Interface Language:</source>
        <translation>Sprache der Oberfläche:</translation>
    </message>
    <message>
        <source>Restore Initial Settings</source>
        <translation>Anfangseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
</context>
<context>
    <name>kr3950::CProgramSettZENET</name>
    <message>
        <source>Baud Rate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>External GPS  (NMEA 0183)</source>
        <translation>Externes GPS  (NMEA 0183)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Send data to ZENET</source>
        <translation>Daten an ZENET senden</translation>
    </message>
    <message>
        <source>Send on alarm</source>
        <translation>Bei Alarm senden</translation>
    </message>
    <message>
        <source>Send on timer</source>
        <translation>Zeitgesteuert senden</translation>
    </message>
    <message>
        <source>Server address (IP addr:port/rpcreceiver):</source>
        <translation>Serveradresse (IP-Adr.:Port/rpcreceiver):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Timer interval, sec</source>
        <translation>Timerintervall, s</translation>
    </message>
    <message>
        <source>Virtual COM Port Name:</source>
        <translation>Name des virtuellen COM-Ports:</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Vergrößerung</translation>
    </message>
    <message>
        <source>Export Plot...</source>
        <translation>Diagramm exportieren...</translation>
    </message>
    <message>
        <source>Mark the gamma lines of common nuclides where the calibration puts them</source>
        <translation>Die Gammalinien gängiger Nuklide dort markieren, wo die Kalibrierung sie hinlegt</translation>
    </message>
    <message>
        <source>Nuclide Lines</source>
        <translation>Nuklidlinien</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Save the plot as it is shown as a PNG or SVG picture</source>
        <translation>Das Diagramm wie angezeigt als PNG- oder SVG-Bild speichern</translation>
    </message>
</context>
<context>
    <name>kr3950::NuclideLineTableModel</name>
    <message>
        <source>Energy, keV</source>
        <translation>Energie, keV</translation>
    </message>
    <message>
        <source>Intensity, per 100 decays</source>
        <translation>Intensität, pro 100 Zerfälle</translation>
    </message>
</context>
<context>
    <name>kr3950::NuclideTableModel</name>
    <message>
        <source>Half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>kr3950::PropertySheet</name>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
