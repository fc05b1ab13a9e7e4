<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>kr3950</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>102</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>103</comment>
        <translation>時刻</translation>
    </message>
    <message>
        <source>EVENT</source>
        <comment>104</comment>
        <translation>イベント</translation>
    </message>
    <message>
        <source>VALUE</source>
        <comment>105</comment>
        <translation>値</translation>
    </message>
    <message>
        <source>LONGITUDE</source>
        <comment>106</comment>
        <translation>経度</translation>
    </message>
    <message>
        <source>LATITUDE</source>
        <comment>107</comment>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Software version:</source>
        <comment>109</comment>
        <translation>ソフトウェア バージョン:</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>110</comment>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>History Date</source>
        <comment>111</comment>
        <translation>履歴の日付</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>112</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>cps</source>
        <comment>113</comment>
        <translation>cps</translation>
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
        <translation>PC に接続</translation>
    </message>
    <message>
        <source>Disconnect from PC</source>
        <comment>121</comment>
        <translation>PC から切断</translation>
    </message>
    <message>
        <source>Instrument is on</source>
        <comment>122</comment>
        <translation>機器の電源オン</translation>
    </message>
    <message>
        <source>Instrument is off</source>
        <comment>123</comment>
        <translation>機器の電源オフ</translation>
    </message>
    <message>
        <source>Instrument settings were changed</source>
        <comment>124</comment>
        <translation>機器の設定が変更されました</translation>
    </message>
    <message>
        <source>Spectrum was saved</source>
        <comment>125</comment>
        <translation>スペクトルを保存しました</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>126</comment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Expansion module was connected</source>
        <comment>127</comment>
        <translation>拡張モジュールが接続されました</translation>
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
        <translation>中性子アラーム</translation>
    </message>
    <message>
        <source>Gamma alarm</source>
        <comment>130</comment>
        <translation>ガンマ線アラーム</translation>
    </message>
    <message>
        <source>Neutron background</source>
        <comment>131</comment>
        <translation>中性子バックグラウンド</translation>
    </message>
    <message>
        <source>Gamma background</source>
        <comment>132</comment>
        <translation>ガンマ線バックグラウンド</translation>
    </message>
    <message>
        <source>Calibration</source>
        <comment>133</comment>
        <translation>校正</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>134</comment>
        <translation>N/A</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <comment>136</comment>
        <translation>接続中</translation>
    </message>
    <message>
        <source>FILTERED</source>
        <comment>137</comment>
        <translation>フィルター適用</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <comment>139</comment>
        <translation>未接続</translation>
    </message>
    <message>
        <source>ERROR! Incorrect password!</source>
        <comment>140</comment>
        <translation>エラー: パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>141</comment>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>English</source>
        <comment>142</comment>
        <translation>英語</translation>
    </message>
    <message>
        <source>WARNING! The instrument&apos;s software will be replaced. This is irreversible action. Do you want to continue?</source>
        <comment>143</comment>
        <translation>警告: 機器のソフトウェアが置き換えられます。この操作は元に戻せません。続行しますか?</translation>
    </message>
    <message>
        <source>WARNING! The instrument&apos;s firmware will be replaced. This is irreversible action. Do you want to continue?</source>
        <comment>144</comment>
        <translation>警告: 機器のファームウェアが置き換えられます。この操作は元に戻せません。続行しますか?</translation>
    </message>
    <message>
        <source>WARNING! All instrument&apos;s settings will be replaced by initial settings. This is irreversible action. Do you want to continue?</source>
        <comment>145</comment>
        <translation>警告: 機器のすべての設定が初期設定に置き換えられます。この操作は元に戻せません。続行しますか?</translation>
    </message>
    <message>
        <source>ERROR! Selected file is not a correct program file!</source>
        <comment>146</comment>
        <translation>エラー: 選択したファイルは正しいプログラム ファイルではありません。</translation>
    </message>
    <message>
        <source>Do you want to replace the current program (%1) with the new one (%2)?</source>
        <comment>147</comment>
        <translation>現在のプログラム (%1) を新しいプログラム (%2) に置き換えますか?</translation>
    </message>
    <message>
        <source>ERROR! Instrument settings were not read (corrupted file name: &quot;%1&quot;)! Check the device connection and repeat.</source>
        <comment>148</comment>
        <translation>エラー: 機器の設定を読み取れませんでした (破損したファイル名: &quot;%1&quot;)。機器の接続を確認して、やり直してください。</translation>
    </message>
    <message>
        <source>ERROR! One or more parameters are out ot range! Check parameters and repeat operation.</source>
        <comment>149</comment>
        <translation>エラー: 1 つ以上のパラメーターが範囲外です。パラメーターを確認して、操作をやり直してください。</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>150</comment>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>151</comment>
        <translation>有効</translation>
    </message>
    <message>
        <source>S/N:</source>
        <comment>152</comment>
        <translation>製造番号:</translation>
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
        <translation>下限しきい値</translation>
    </message>
    <message>
        <source>Hi Threshold</source>
        <comment>156</comment>
        <translation>上限しきい値</translation>
    </message>
    <message>
        <source>ERROR! Instrument settings were not written! Check the device connection and repeat.</source>
        <comment>157</comment>
        <translation>エラー: 機器の設定を書き込めませんでした。機器の接続を確認して、やり直してください。</translation>
    </message>
    <message>
        <source>History was saved into %1 file, but %3 additional information files could not be saved into %2 folder.</source>
        <comment>158</comment>
        <translation>履歴をファイル %1 に保存しましたが、追加情報ファイル %3 個をフォルダー %2 に保存できませんでした。</translation>
    </message>
    <message>
        <source>History was successfully saved into %1 file. All additional information files (if exists) were saved into %2 folder.</source>
        <comment>159</comment>
        <translation>履歴をファイル %1 に保存しました。追加情報ファイル (存在する場合) はすべてフォルダー %2 に保存されました。</translation>
    </message>
    <message>
        <source>ERROR! Cannot save the history!</source>
        <comment>160</comment>
        <translation>エラー: 履歴を保存できません。</translation>
    </message>
    <message>
        <source>WARNING! All history data will be deleted. This is irreversible action. Do you want to continue?</source>
        <comment>161</comment>
        <translation>警告: すべての履歴データが削除されます。この操作は元に戻せません。続行しますか?</translation>
    </message>
    <message>
        <source>WARNING! Do you want to remove saved spectrum too?</source>
        <comment>162</comment>
        <translation>警告: 保存されたスペクトルも削除しますか?</translation>
    </message>
    <message>
        <source>Page:</source>
        <comment>163</comment>
        <translation>ページ:</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>164</comment>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>166</comment>
        <translation>ファームウェア バージョン:</translation>
    </message>
    <message>
        <source>SPECTRUM INFORMATION&#xd;
&#xd;
</source>
        <comment>167</comment>
        <translation>スペクトル情報&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>Start Accumulation Date &amp; Time:&#x9;%1&#x9;%2&#xd;
</source>
        <comment>168</comment>
        <translation>積算開始日時:&#x9;%1&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Real Time &amp; Live Time, sec.:&#x9;&#x9;%.2f&#x9;%.2f&#xd;
</source>
        <comment>169</comment>
        <translation>リアルタイム/ライブタイム (秒):&#x9;&#x9;%.2f&#x9;%.2f&#xd;
</translation>
    </message>
    <message>
        <source>Energy Calibration Polynom:&#x9;&#x9;E = %.2f + %.3f*Ch + %.6f*Ch² keV&#xd;
</source>
        <comment>170</comment>
        <translation>エネルギー校正多項式:&#x9;&#x9;E = %.2f + %.3f*Ch + %.6f*Ch² keV&#xd;
</translation>
    </message>
    <message>
        <source>FWHM Calibration Polynom:&#x9;&#x9;FWHM = %.2f + %.3f*n keV&#xd;
</source>
        <comment>171</comment>
        <translation>FWHM 校正多項式:&#x9;&#x9;FWHM = %.2f + %.3f*n keV&#xd;
</translation>
    </message>
    <message>
        <source>GPS (Longitude, Lattitude):&#x9;&#x9;</source>
        <comment>172</comment>
        <translation>GPS (経度, 緯度):&#x9;&#x9;</translation>
    </message>
    <message>
        <source>ERROR! Cannot save the spectrum!</source>
        <comment>173</comment>
        <translation>エラー: スペクトルを保存できません。</translation>
    </message>
    <message>
        <source>IDENTIFY RESULT&#xd;
&#xd;
</source>
        <comment>174</comment>
        <translation>核種同定結果&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>Confidence - &#x9;</source>
        <comment>175</comment>
        <translation>信頼度 - &#x9;</translation>
    </message>
    <message>
        <source>GBS Elektronik Identify Spectrum File (*.spe)|*.spe|ANSI 42_42 Spectrum File (*.xml)|*.xml||</source>
        <comment>176</comment>
        <translation>GBS Elektronik Identify スペクトル ファイル (*.spe)|*.spe|ANSI 42_42 スペクトル ファイル (*.xml)|*.xml||</translation>
    </message>
    <message>
        <source>Spectrum View</source>
        <comment>177</comment>
        <translation>スペクトル表示</translation>
    </message>
    <message>
        <source>Instrument Settings</source>
        <comment>178</comment>
        <translation>機器の設定</translation>
    </message>
    <message>
        <source>ERROR! History was not removed from the instrument! Check the instrument connection and repeat.</source>
        <comment>179</comment>
        <translation>エラー: 機器から履歴を削除できませんでした。機器の接続を確認して、やり直してください。</translation>
    </message>
    <message>
        <source>ERROR! Factory settings was not recovered! Check the instrument connection and repeat the operation.</source>
        <comment>180</comment>
        <translation>エラー: 工場出荷時の設定を復元できませんでした。機器の接続を確認して、操作をやり直してください。</translation>
    </message>
    <message>
        <source>INFORMATION! Factory settings was restored successfully! Fore more information see &quot;Instrumentnstrument Settings&quot; menu.</source>
        <comment>181</comment>
        <translation>情報: 工場出荷時の設定を復元しました。詳しくは [機器の設定] メニューを参照してください。</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <comment>182</comment>
        <translation>プログラムの設定</translation>
    </message>
    <message>
        <source>FWHM Calibration:&#xd;
</source>
        <comment>183</comment>
        <translation>FWHM 校正:&#xd;
</translation>
    </message>
    <message>
        <source>&#x9;&#x9;&#x9;&#x9;Energy =  %.2f keV&#x9;FWHM = %.2f keV&#xd;
</source>
        <comment>184</comment>
        <translation>&#x9;&#x9;&#x9;&#x9;エネルギー =  %.2f keV&#x9;FWHM = %.2f keV&#xd;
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
        <translation>警告: 機器を再起動する必要があります。</translation>
    </message>
    <message>
        <source>ERROR! The address is incorrect!</source>
        <comment>193</comment>
        <translation>エラー: アドレスが正しくありません。</translation>
    </message>
    <message>
        <source>ERROR! Password is incorrect!</source>
        <comment>194</comment>
        <translation>エラー: パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>ERROR! The timer interval value is incorect!</source>
        <comment>195</comment>
        <translation>エラー: タイマー間隔の値が正しくありません。</translation>
    </message>
    <message>
        <source>Web server has been connected successfully!</source>
        <comment>196</comment>
        <translation>Web サーバーに正常に接続しました。</translation>
    </message>
    <message>
        <source>ERROR! Cannot initialize a ZENET service! Check ZENET settings.</source>
        <comment>197</comment>
        <translation>エラー: ZENET サービスを初期化できません。ZENET の設定を確認してください。</translation>
    </message>
    <message>
        <source>Second Threshold DER</source>
        <comment>198</comment>
        <translation>線量率 第 2 しきい値</translation>
    </message>
    <message>
        <source>First Threshold DER</source>
        <comment>199</comment>
        <translation>線量率 第 1 しきい値</translation>
    </message>
    <message>
        <source>ZENET</source>
        <comment>200</comment>
        <translation>ZENET</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>201</comment>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>202</comment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Flash memory error</source>
        <comment>203</comment>
        <translation>フラッシュ メモリ エラー</translation>
    </message>
    <message>
        <source>CsI detector error</source>
        <comment>204</comment>
        <translation>CsI 検出器エラー</translation>
    </message>
    <message>
        <source>GM detector error</source>
        <comment>205</comment>
        <translation>GM 検出器エラー</translation>
    </message>
    <message>
        <source>Neutron detector error</source>
        <comment>206</comment>
        <translation>中性子検出器エラー</translation>
    </message>
    <message>
        <source>Count Rate, %1.:&#x9;&#x9;%2&#xd;
</source>
        <comment>207</comment>
        <translation>計数率 (%1):&#x9;&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Dose Rate, %1.:&#x9;&#x9;%2&#xd;
</source>
        <comment>208</comment>
        <translation>線量率 (%1):&#x9;&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Trmperature, deg.:&#x9;&#x9;%1&#xd;
</source>
        <comment>209</comment>
        <translation>温度 (°C):&#x9;&#x9;%1&#xd;
</translation>
    </message>
    <message>
        <source>Battery is low</source>
        <comment>210</comment>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <source>WARNING! The current spectrum will be deleted. This is irreversible action. Do you want to continue?</source>
        <comment>211</comment>
        <translation>警告: 現在のスペクトルが削除されます。この操作は元に戻せません。続行しますか?</translation>
    </message>
    <message>
        <source>Gamma+GM</source>
        <comment>212</comment>
        <translation>ガンマ線+GM</translation>
    </message>
    <message>
        <source>Gamma</source>
        <comment>213</comment>
        <translation>ガンマ線</translation>
    </message>
    <message>
        <source>GM</source>
        <comment>214</comment>
        <translation>GM</translation>
    </message>
    <message>
        <source>none</source>
        <comment>215</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>none</source>
        <comment>216</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>ERROR! Cannot start nuclides library editor!</source>
        <comment>217</comment>
        <translation>エラー: 核種ライブラリ エディターを起動できません。</translation>
    </message>
    <message>
        <source>ERROR! Cannot save nuclides library file!</source>
        <comment>218</comment>
        <translation>エラー: 核種ライブラリ ファイルを保存できません。</translation>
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
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <comment>224</comment>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>225</comment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <comment>315</comment>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>History Filter</source>
        <comment>319</comment>
        <translation>履歴フィルター</translation>
    </message>
    <message>
        <source>New Password</source>
        <comment>320</comment>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>General</source>
        <comment>321</comment>
        <translation>全般</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>322</comment>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>General</source>
        <comment>323</comment>
        <translation>全般</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <comment>324</comment>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>History</source>
        <comment>325</comment>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>326</comment>
        <translation>電源</translation>
    </message>
    <message>
        <source>Measurement</source>
        <comment>327</comment>
        <translation>測定</translation>
    </message>
    <message>
        <source>Detector CsI</source>
        <comment>328</comment>
        <translation>CsI 検出器</translation>
    </message>
    <message>
        <source>Identify</source>
        <comment>329</comment>
        <translation>核種同定</translation>
    </message>
    <message>
        <source>Spectrum View</source>
        <comment>333</comment>
        <translation>スペクトル表示</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>339</comment>
        <translation>オンライン測定</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>340</comment>
        <translation>オンライン測定</translation>
    </message>
    <message>
        <source>Detector CsI Techno</source>
        <comment>342</comment>
        <translation>CsI 検出器 (技術)</translation>
    </message>
    <message>
        <source>Detector CsI Thresholds</source>
        <comment>343</comment>
        <translation>CsI 検出器 しきい値</translation>
    </message>
    <message>
        <source>Detector CsI DER Coefficients</source>
        <comment>344</comment>
        <translation>CsI 検出器 線量率係数</translation>
    </message>
    <message>
        <source>Detector CsI Autocalibration</source>
        <comment>346</comment>
        <translation>CsI 検出器 自動校正</translation>
    </message>
    <message>
        <source>Detector GM</source>
        <comment>347</comment>
        <translation>GM 検出器</translation>
    </message>
    <message>
        <source>Detector Neutron</source>
        <comment>348</comment>
        <translation>中性子検出器</translation>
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
        <translation>選択した追加情報ファイル (スペクトル、音声、画像) を開きます
追加情報を開く</translation>
    </message>
    <message>
        <source>GPS Info</source>
        <comment>32776</comment>
        <translation>GPS 情報</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>32778</comment>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <comment>32780</comment>
        <translation>プログラムの設定</translation>
    </message>
    <message>
        <source>Instrument Settings</source>
        <comment>32782</comment>
        <translation>機器の設定</translation>
    </message>
    <message>
        <source>Save As...</source>
        <comment>32783</comment>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>32785</comment>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*||</source>
        <comment>32786</comment>
        <translation>テキスト ファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*||</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>32787</comment>
        <translation>オンライン測定</translation>
    </message>
    <message>
        <source>Clear History</source>
        <comment>32788</comment>
        <translation>履歴の消去</translation>
    </message>
    <message>
        <source>ANSI 42_42 Spectrum File (*.xml)|*.xml||</source>
        <comment>32789</comment>
        <translation>ANSI 42_42 スペクトル ファイル (*.xml)|*.xml||</translation>
    </message>
    <message>
        <source>ERROR! Cannot open selected spectrum file. File format is incorrect.</source>
        <comment>32790</comment>
        <translation>エラー: 選択したスペクトル ファイルを開けません。ファイル形式が正しくありません。</translation>
    </message>
    <message>
        <source>MODE  TEST</source>
        <comment>32791</comment>
        <translation>モード  テスト</translation>
    </message>
    <message>
        <source>MODE  CALIBRATION</source>
        <comment>32792</comment>
        <translation>モード  校正</translation>
    </message>
    <message>
        <source>MODE  SEARCH</source>
        <comment>32793</comment>
        <translation>モード  サーチ</translation>
    </message>
    <message>
        <source>MODE  SPECTRUM ACCUMULATION</source>
        <comment>32794</comment>
        <translation>モード  スペクトル積算</translation>
    </message>
    <message>
        <source>MODE  ALARM</source>
        <comment>32795</comment>
        <translation>モード  アラーム</translation>
    </message>
    <message>
        <source>MODE  ERROR</source>
        <comment>32796</comment>
        <translation>モード  エラー</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>32798</comment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>32799</comment>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Linear / Logarithm</source>
        <comment>32800</comment>
        <translation>リニア / 対数</translation>
    </message>
    <message>
        <source>Channel / Energy</source>
        <comment>32801</comment>
        <translation>チャンネル / エネルギー</translation>
    </message>
    <message>
        <source>Zoom in the spectrum relative to marker position
In</source>
        <comment>32802</comment>
        <translation>マーカー位置を基準にスペクトルを拡大します
拡大</translation>
    </message>
    <message>
        <source>Out</source>
        <comment>32803</comment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>32804</comment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <comment>32805</comment>
        <translation>左へスクロール</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <comment>32806</comment>
        <translation>右へスクロール</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>32808</comment>
        <translation>開く</translation>
    </message>
    <message>
        <source>View Spectrum</source>
        <comment>32809</comment>
        <translation>スペクトルの表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>32821</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit Nuclides Library</source>
        <comment>32824</comment>
        <translation>核種ライブラリの編集</translation>
    </message>
    <message>
        <source>KR3950 Built-In Software</source>
        <comment>57344</comment>
        <translation>KR3950 Built-In Software</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>57664</comment>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
</TS>
