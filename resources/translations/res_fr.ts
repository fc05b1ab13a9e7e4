<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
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
        <source>History was saved into %1 file, but %3 additional information files could not be saved into %2 folder.</source>
        <comment>158</comment>
        <translation>L&apos;historique a été enregistré dans le fichier %1, mais %3 fichiers d&apos;informations supplémentaires n&apos;ont pas pu être enregistrés dans le dossier %2.</translation>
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
</context>
</TS>
