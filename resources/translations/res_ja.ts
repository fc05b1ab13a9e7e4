<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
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
        <translation>自動校正を有効にする</translation>
    </message>
</context>
<context>
    <name>CDevSetCsI</name>
    <message>
        <source>Coefficient A:</source>
        <translation>係数 A:</translation>
    </message>
    <message>
        <source>Coefficient B:</source>
        <translation>係数 B:</translation>
    </message>
    <message>
        <source>Coefficient K1:</source>
        <translation>係数 K1:</translation>
    </message>
    <message>
        <source>Coefficient K2:</source>
        <translation>係数 K2:</translation>
    </message>
    <message>
        <source>Coefficient N:</source>
        <translation>係数 N:</translation>
    </message>
    <message>
        <source>End channel:</source>
        <translation>終了チャンネル:</translation>
    </message>
    <message>
        <source>Energy Autocalibration:</source>
        <translation>エネルギー自動校正:</translation>
    </message>
    <message>
        <source>Energy, keV:</source>
        <translation>エネルギー (keV):</translation>
    </message>
    <message>
        <source>Energy1, keV:</source>
        <translation>エネルギー 1 (keV):</translation>
    </message>
    <message>
        <source>Energy2, keV:</source>
        <translation>エネルギー 2 (keV):</translation>
    </message>
    <message>
        <source>FWHM1, keV:</source>
        <translation>半値幅 FWHM1 (keV):</translation>
    </message>
    <message>
        <source>FWHM2, keV:</source>
        <translation>半値幅 FWHM2 (keV):</translation>
    </message>
    <message>
        <source>First Point:</source>
        <translation>第 1 点:</translation>
    </message>
    <message>
        <source>Second Point:</source>
        <translation>第 2 点:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>製造番号:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>線源:</translation>
    </message>
    <message>
        <source>Start channel:</source>
        <translation>開始チャンネル:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度:</translation>
    </message>
    <message>
        <source>dFWHM:</source>
        <translation>dFWHM (半値幅):</translation>
    </message>
</context>
<context>
    <name>CDevSetDERCoeffCsI</name>
    <message>
        <source>DER Coefficient:</source>
        <translation>線量率係数:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>値:</translation>
    </message>
</context>
<context>
    <name>CDevSetGM</name>
    <message>
        <source>HV</source>
        <translation>高電圧</translation>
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
        <translation>データ ソース:</translation>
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
        <translation>アラーム:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Instrument Information:</source>
        <translation>機器情報:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>所有者:</translation>
    </message>
    <message>
        <source>System Volume (0 - off):</source>
        <translation>システム音量 (0 - オフ):</translation>
    </message>
    <message>
        <source>Vibro</source>
        <translation>バイブレーション</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量:</translation>
    </message>
</context>
<context>
    <name>CDevSetHistory</name>
    <message>
        <source>Cyclic History:</source>
        <translation>履歴の循環記録:</translation>
    </message>
    <message>
        <source>History Interval, sec.:</source>
        <translation>履歴の記録間隔 (秒):</translation>
    </message>
    <message>
        <source>Synchronize Date &amp;&amp; Time</source>
        <translation>日付と時刻を同期する</translation>
    </message>
</context>
<context>
    <name>CDevSetIdentify</name>
    <message>
        <source>Absorber:</source>
        <translation>吸収体:</translation>
    </message>
    <message>
        <source>Isotopes Library:</source>
        <translation>同位体ライブラリ:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>材質:</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <translation>マトリックス:</translation>
    </message>
    <message>
        <source>Search Sensitivity:</source>
        <translation>サーチ感度:</translation>
    </message>
    <message>
        <source>Thickness, mm:</source>
        <translation>厚さ (mm):</translation>
    </message>
</context>
<context>
    <name>CDevSetMeasure</name>
    <message>
        <source>Search In Measurement Mode</source>
        <translation>測定モードでサーチ</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>単位:</translation>
    </message>
</context>
<context>
    <name>CDevSetNeutron</name>
    <message>
        <source>Calibration Time:</source>
        <translation>校正時間:</translation>
    </message>
    <message>
        <source>Coefficient N:</source>
        <translation>係数 N:</translation>
    </message>
    <message>
        <source>Hi Level:</source>
        <translation>上限レベル:</translation>
    </message>
    <message>
        <source>Hi Threshold:</source>
        <translation>上限しきい値:</translation>
    </message>
    <message>
        <source>Lo Level:</source>
        <translation>下限レベル:</translation>
    </message>
    <message>
        <source>Lo Threshold:</source>
        <translation>下限しきい値:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>製造番号:</translation>
    </message>
</context>
<context>
    <name>CDevSetPower</name>
    <message>
        <source>Battery Charge:</source>
        <translation>バッテリー残量:</translation>
    </message>
    <message>
        <source>Battery Type:</source>
        <translation>バッテリーの種類:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>コントラスト:</translation>
    </message>
</context>
<context>
    <name>CDevSetTechnoCsI</name>
    <message>
        <source>Am241 Hi Threshold:</source>
        <translation>Am241 上限しきい値:</translation>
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
        <translation>Co60 上限しきい値:</translation>
    </message>
    <message>
        <source>Co60 Lo Threshold:</source>
        <translation>Co60 下限しきい値:</translation>
    </message>
    <message>
        <source>Cs137 Hi Threshold:</source>
        <translation>Cs137 上限しきい値:</translation>
    </message>
    <message>
        <source>Cs137 Lo Threshold:</source>
        <translation>Cs137 下限しきい値:</translation>
    </message>
    <message>
        <source>FAP Coefficient:</source>
        <translation>FAP 係数:</translation>
    </message>
    <message>
        <source>Init Threshold:</source>
        <translation>初期しきい値:</translation>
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
        <translation>最大校正時間 (秒):</translation>
    </message>
    <message>
        <source>Minimum Calibration Counts:</source>
        <translation>校正の最小カウント数:</translation>
    </message>
    <message>
        <source>NegSpikeThres:</source>
        <translation>NegSpikeThres:</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Shutdown Timeout, sec:</source>
        <translation>シャットダウン タイムアウト (秒):</translation>
    </message>
</context>
<context>
    <name>CDevSetThresholdsCsI</name>
    <message>
        <source>Threshold:</source>
        <translation>しきい値:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>値:</translation>
    </message>
</context>
<context>
    <name>CDevSetTimeouts</name>
    <message>
        <source>Backlight  Timeout, sec. (0 - none):</source>
        <translation>バックライト タイムアウト (秒、0 - なし):</translation>
    </message>
    <message>
        <source>Max. Identify Time, min (0 - none):</source>
        <translation>最大核種同定時間 (分、0 - なし):</translation>
    </message>
    <message>
        <source>Menu Timeout, sec (0 - none):</source>
        <translation>メニュー タイムアウト (秒、0 - なし):</translation>
    </message>
    <message>
        <source>On Battery:</source>
        <translation>バッテリー駆動時:</translation>
    </message>
    <message>
        <source>On External Power:</source>
        <translation>外部電源時:</translation>
    </message>
    <message>
        <source>Sound Label Timeout, sec (0 - none):</source>
        <translation>音声ラベル タイムアウト (秒、0 - なし):</translation>
    </message>
    <message>
        <source>Start Identify Timeout, sec (0 - none):</source>
        <translation>核種同定開始タイムアウト (秒、0 - なし):</translation>
    </message>
</context>
<context>
    <name>NuclideLibrary</name>
    <message>
        <source>%1: %2 lines; a nuclide has 1 to %3</source>
        <translation>%1: 線の数が %2 です。核種の線は 1 から %3 までです</translation>
    </message>
    <message>
        <source>%1: energy &quot;%2&quot; is not a number from 10 to 3000 keV with at most two decimals</source>
        <translation>%1: エネルギー &quot;%2&quot; は小数点以下 2 桁までの 10 から 3000 keV の数値ではありません</translation>
    </message>
    <message>
        <source>%1: energy %2 keV appears twice</source>
        <translation>%1: エネルギー %2 keV が重複しています</translation>
    </message>
    <message>
        <source>%1: intensity &quot;%2&quot; is not a number above 0 and at most 200 with at most five decimals</source>
        <translation>%1: 強度 &quot;%2&quot; は小数点以下 5 桁までの 0 より大きく 200 以下の数値ではありません</translation>
    </message>
    <message>
        <source>%1: nuclide %2 repeats %3</source>
        <translation>%1: 核種 %2 は %3 と重複しています</translation>
    </message>
    <message>
        <source>%1: nuclide name &quot;%2&quot; is not 1 to 16 letters, digits or &quot;-&quot;</source>
        <translation>%1: 核種名 &quot;%2&quot; が 1 から 16 文字の英字、数字、&quot;-&quot; ではありません</translation>
    </message>
    <message>
        <source>%1: the half-life is not at most 32 printable characters</source>
        <translation>%1: 半減期が 32 文字以内の印刷可能な文字ではありません</translation>
    </message>
    <message>
        <source>%1: type &quot;%2&quot; is not Industrial, Medical, NORM or SNM</source>
        <translation>%1: 種類 &quot;%2&quot; は Industrial、Medical、NORM、SNM のいずれでもありません</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot be the root element; LIB.XML starts with &lt;NuclidesLibrary&gt;</source>
        <translation>&lt;%1&gt; はルート要素にできません。LIB.XML は &lt;NuclidesLibrary&gt; で始まります</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot stand in &lt;%2&gt;</source>
        <translation>&lt;%1&gt; は &lt;%2&gt; 内に置けません</translation>
    </message>
    <message>
        <source>&lt;%1&gt; lacks the attribute %2</source>
        <translation>&lt;%1&gt; に属性 %2 がありません</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>文書型宣言は使用できません</translation>
    </message>
    <message>
        <source>entity &amp;%1; is not allowed</source>
        <translation>エンティティ &amp;%1; は使用できません</translation>
    </message>
    <message>
        <source>library %1 appears more than once</source>
        <translation>ライブラリ %1 が複数回あります</translation>
    </message>
    <message>
        <source>library %1 holds %2 nuclides; at most %3 fit</source>
        <translation>ライブラリ %1 の核種は %2 個です。最大 %3 個までです</translation>
    </message>
    <message>
        <source>library name &quot;%1&quot; is not ansi, test or user</source>
        <translation>ライブラリ名 &quot;%1&quot; は ansi、test、user のいずれでもありません</translation>
    </message>
    <message>
        <source>library version &quot;%1&quot; is not supported</source>
        <translation>ライブラリ バージョン &quot;%1&quot; はサポートされていません</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>processing instruction &lt;?%1?&gt; is not allowed</source>
        <translation>処理命令 &lt;?%1?&gt; は使用できません</translation>
    </message>
    <message>
        <source>text is not allowed in &lt;%1&gt;</source>
        <translation>&lt;%1&gt; 内にテキストは使用できません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>ファイルが 1 MiB を超えています</translation>
    </message>
    <message>
        <source>unknown attribute %1 of &lt;%2&gt;</source>
        <translation>&lt;%2&gt; の不明な属性 %1</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>不明な要素 &lt;%1&gt;</translation>
    </message>
</context>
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
        <source>History was saved into %1 file, but not all additional information files could be saved into %2 folder. Files not saved: %3.</source>
        <comment>158</comment>
        <translation>履歴をファイル %1 に保存しましたが、一部の追加情報ファイルをフォルダー %2 に保存できませんでした。保存できなかったファイル数: %3。</translation>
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
        <source>%1 was written.</source>
        <comment>232</comment>
        <translation>%1 を書き込みました。</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <comment>233</comment>
        <translation>%1 は書き込まれていません。</translation>
    </message>
    <message>
        <source>WARNING! The instrument settings were changed outside this program while they were open here (%1). Nothing was written. Do you want to read the settings again? Your changes will be shown again where the setting still exists.</source>
        <comment>234</comment>
        <translation>警告: ここで開いている間に、機器の設定がこのプログラム以外で変更されました (%1)。何も書き込まれていません。設定を読み直しますか? 変更内容は、その設定がまだ存在する箇所に再び表示されます。</translation>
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
    <message>
        <source>This command is not available yet in this version.</source>
        <translation>このコマンドは、このバージョンではまだ使用できません。</translation>
    </message>
</context>
<context>
    <name>kr3950::CHistoryFilter</name>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>バックグラウンド</translation>
    </message>
    <message>
        <source>CPS values</source>
        <translation>cps 値</translation>
    </message>
    <message>
        <source>Show Events:</source>
        <translation>表示するイベント:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>kr3950::CHistoryOutputCommands</name>
    <message>
        <source>ERROR! Cannot save the track into %1 file!</source>
        <translation>エラー: トラックをファイル %1 に保存できません。</translation>
    </message>
    <message>
        <source>ERROR! The printer could not start printing.</source>
        <translation>エラー: プリンターが印刷を開始できませんでした。</translation>
    </message>
    <message>
        <source>GPX Track (*.gpx)</source>
        <translation>GPX トラック (*.gpx)</translation>
    </message>
    <message>
        <source>GeoJSON Points (*.geojson)</source>
        <translation>GeoJSON ポイント (*.geojson)</translation>
    </message>
    <message>
        <source>Saving the history...</source>
        <translation>履歴を保存しています...</translation>
    </message>
    <message>
        <source>The track of %1 located events was saved into %2 file.</source>
        <translation>位置情報のある %1 件のイベントのトラックをファイル %2 に保存しました。</translation>
    </message>
</context>
<context>
    <name>kr3950::CKR2840MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>履歴(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>機器(&amp;I)</translation>
    </message>
    <message>
        <source>Export Track...</source>
        <translation>トラックのエクスポート...</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>ヘルプ(&amp;E)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Save the located events of the day as a GPX or GeoJSON file for maps</source>
        <translation>位置情報のあるその日のイベントを地図用の GPX または GeoJSON ファイルに保存します</translation>
    </message>
    <message>
        <source>Show the pages of the history table as they will be printed</source>
        <translation>履歴テーブルを印刷されるとおりのページで表示します</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>kr3950::CLibraryEditorWindow</name>
    <message numerus="yes">
        <source>%1 (and %n more)</source>
        <translation>
            <numerusform>%1 (他 %n 件)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>線の追加</translation>
    </message>
    <message>
        <source>Add Nuclide</source>
        <translation>核種の追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>ライブラリ:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Lines of %1</source>
        <translation>%1 の線</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>核種</translation>
    </message>
    <message>
        <source>Nuclides Library Editor</source>
        <translation>核種ライブラリ エディター</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>線の削除</translation>
    </message>
    <message>
        <source>Remove Nuclide</source>
        <translation>核種の削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The changes to the nuclides library are not saved. Close without saving?</source>
        <translation>核種ライブラリの変更は保存されていません。保存せずに閉じますか?</translation>
    </message>
    <message>
        <source>The library cannot be written to %1.</source>
        <translation>ライブラリを %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The nuclides library %1 cannot be read.
Line %2: %3</source>
        <translation>核種ライブラリ %1 を読み取れません。
%2 行目: %3</translation>
    </message>
</context>
<context>
    <name>kr3950::CNewPasswDlg</name>
    <message>
        <source>Confirm Password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>Enter Password:</source>
        <translation>パスワードを入力:</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>パスワードを表示する</translation>
    </message>
</context>
<context>
    <name>kr3950::COnlineMeasViewBase</name>
    <message>
        <source>COUNT RATE (CPS):</source>
        <translation>計数率 (cps):</translation>
    </message>
    <message>
        <source>COUNT RATE:</source>
        <translation>計数率:</translation>
    </message>
    <message>
        <source>GAMMA CHANNEL</source>
        <translation>ガンマ線チャンネル</translation>
    </message>
    <message>
        <source>MEASUREMENT:</source>
        <translation>測定:</translation>
    </message>
    <message>
        <source>NEUTRON CHANNEL</source>
        <translation>中性子チャンネル</translation>
    </message>
    <message>
        <source>TEMPERATURE (DEG):</source>
        <translation>温度 (°C):</translation>
    </message>
</context>
<context>
    <name>kr3950::CPasswDlg</name>
    <message>
        <source>Enter Password:</source>
        <translation>パスワードを入力:</translation>
    </message>
</context>
<context>
    <name>kr3950::CProgramSetGen</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Interface Language:</source>
        <translation>インターフェイスの言語:</translation>
    </message>
    <message>
        <source>Restore Initial Settings</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
</context>
<context>
    <name>kr3950::CProgramSettZENET</name>
    <message>
        <source>Baud Rate:</source>
        <translation>ボー レート:</translation>
    </message>
    <message>
        <source>External GPS  (NMEA 0183)</source>
        <translation>外部 GPS  (NMEA 0183)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Send data to ZENET</source>
        <translation>ZENET にデータを送信する</translation>
    </message>
    <message>
        <source>Send on alarm</source>
        <translation>アラーム時に送信</translation>
    </message>
    <message>
        <source>Send on timer</source>
        <translation>タイマーで送信</translation>
    </message>
    <message>
        <source>Server address (IP addr:port/rpcreceiver):</source>
        <translation>サーバー アドレス (IP アドレス:ポート/rpcreceiver):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示する</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Timer interval, sec</source>
        <translation>タイマー間隔 (秒)</translation>
    </message>
    <message>
        <source>Virtual COM Port Name:</source>
        <translation>仮想 COM ポート名:</translation>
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
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>ズーム(&amp;Z)</translation>
    </message>
    <message>
        <source>Export Plot...</source>
        <translation>グラフのエクスポート...</translation>
    </message>
    <message>
        <source>Mark the gamma lines of common nuclides where the calibration puts them</source>
        <translation>一般的な核種のガンマ線を校正に基づく位置に表示します</translation>
    </message>
    <message>
        <source>Nuclide Lines</source>
        <translation>核種の線</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>Save the plot as it is shown as a PNG or SVG picture</source>
        <translation>表示中のグラフを PNG または SVG 画像として保存します</translation>
    </message>
</context>
<context>
    <name>kr3950::NuclideLineTableModel</name>
    <message>
        <source>Energy, keV</source>
        <translation>エネルギー (keV)</translation>
    </message>
    <message>
        <source>Intensity, per 100 decays</source>
        <translation>強度 (100 壊変あたり)</translation>
    </message>
</context>
<context>
    <name>kr3950::NuclideTableModel</name>
    <message>
        <source>Half-life</source>
        <translation>半減期</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>核種</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>kr3950::PropertySheet</name>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
