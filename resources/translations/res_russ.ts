<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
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
        <translation>Включить автокалибровку</translation>
    </message>
</context>
<context>
    <name>CDevSetCsI</name>
    <message>
        <source>Coefficient A:</source>
        <translation>Коэффициент A:</translation>
    </message>
    <message>
        <source>Coefficient B:</source>
        <translation>Коэффициент B:</translation>
    </message>
    <message>
        <source>Coefficient K1:</source>
        <translation>Коэффициент K1:</translation>
    </message>
    <message>
        <source>Coefficient K2:</source>
        <translation>Коэффициент K2:</translation>
    </message>
    <message>
        <source>Coefficient N:</source>
        <translation>Коэффициент N:</translation>
    </message>
    <message>
        <source>End channel:</source>
        <translation>Конечный канал:</translation>
    </message>
    <message>
        <source>Energy Autocalibration:</source>
        <translation>Автокалибровка по энергии:</translation>
    </message>
    <message>
        <source>Energy, keV:</source>
        <translation>Энергия, кэВ:</translation>
    </message>
    <message>
        <source>Energy1, keV:</source>
        <translation>Энергия1, кэВ:</translation>
    </message>
    <message>
        <source>Energy2, keV:</source>
        <translation>Энергия2, кэВ:</translation>
    </message>
    <message>
        <source>FWHM1, keV:</source>
        <translation>ПШПВ1, кэВ:</translation>
    </message>
    <message>
        <source>FWHM2, keV:</source>
        <translation>ПШПВ2, кэВ:</translation>
    </message>
    <message>
        <source>First Point:</source>
        <translation>Первая точка:</translation>
    </message>
    <message>
        <source>Second Point:</source>
        <translation>Вторая точка:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Заводской номер:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Start channel:</source>
        <translation>Начальный канал:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>dFWHM:</source>
        <translation>dПШПВ:</translation>
    </message>
</context>
<context>
    <name>CDevSetDERCoeffCsI</name>
    <message>
        <source>DER Coefficient:</source>
        <translation>Коэффициент МЭД:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
</context>
<context>
    <name>CDevSetGM</name>
    <message>
        <source>HV</source>
        <translation>ВН</translation>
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
        <translation>Источник данных:</translation>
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
        <translation>Тревога:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Instrument Information:</source>
        <translation>Сведения о приборе:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>System Volume (0 - off):</source>
        <translation>Громкость системы (0 - выкл.):</translation>
    </message>
    <message>
        <source>Vibro</source>
        <translation>Вибрация</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Индикация</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Громкость:</translation>
    </message>
</context>
<context>
    <name>CDevSetHistory</name>
    <message>
        <source>Cyclic History:</source>
        <translation>Циклическая история:</translation>
    </message>
    <message>
        <source>History Interval, sec.:</source>
        <translation>Интервал записи истории, с:</translation>
    </message>
    <message>
        <source>Synchronize Date &amp;&amp; Time</source>
        <translation>Синхронизировать дату и время</translation>
    </message>
</context>
<context>
    <name>CDevSetIdentify</name>
    <message>
        <source>Absorber:</source>
        <translation>Поглотитель:</translation>
    </message>
    <message>
        <source>Isotopes Library:</source>
        <translation>Библиотека изотопов:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Материал:</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <translation>Матрица:</translation>
    </message>
    <message>
        <source>Search Sensitivity:</source>
        <translation>Чувствительность поиска:</translation>
    </message>
    <message>
        <source>Thickness, mm:</source>
        <translation>Толщина, мм:</translation>
    </message>
</context>
<context>
    <name>CDevSetMeasure</name>
    <message>
        <source>Search In Measurement Mode</source>
        <translation>Поиск в режиме измерения</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Единицы:</translation>
    </message>
</context>
<context>
    <name>CDevSetNeutron</name>
    <message>
        <source>Calibration Time:</source>
        <translation>Время калибровки:</translation>
    </message>
    <message>
        <source>Coefficient N:</source>
        <translation>Коэффициент N:</translation>
    </message>
    <message>
        <source>Hi Level:</source>
        <translation>Верхний уровень:</translation>
    </message>
    <message>
        <source>Hi Threshold:</source>
        <translation>Верхний порог:</translation>
    </message>
    <message>
        <source>Lo Level:</source>
        <translation>Нижний уровень:</translation>
    </message>
    <message>
        <source>Lo Threshold:</source>
        <translation>Нижний порог:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Заводской номер:</translation>
    </message>
</context>
<context>
    <name>CDevSetPower</name>
    <message>
        <source>Battery Charge:</source>
        <translation>Заряд батареи:</translation>
    </message>
    <message>
        <source>Battery Type:</source>
        <translation>Тип батареи:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контрастность:</translation>
    </message>
</context>
<context>
    <name>CDevSetTechnoCsI</name>
    <message>
        <source>Am241 Hi Threshold:</source>
        <translation>Верхний порог Am241:</translation>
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
        <translation>Верхний порог Co60:</translation>
    </message>
    <message>
        <source>Co60 Lo Threshold:</source>
        <translation>Нижний порог Co60:</translation>
    </message>
    <message>
        <source>Cs137 Hi Threshold:</source>
        <translation>Верхний порог Cs137:</translation>
    </message>
    <message>
        <source>Cs137 Lo Threshold:</source>
        <translation>Нижний порог Cs137:</translation>
    </message>
    <message>
        <source>FAP Coefficient:</source>
        <translation>Коэффициент FAP:</translation>
    </message>
    <message>
        <source>Init Threshold:</source>
        <translation>Начальный порог:</translation>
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
        <translation>Максимальное время калибровки, с:</translation>
    </message>
    <message>
        <source>Minimum Calibration Counts:</source>
        <translation>Минимальное число отсчётов калибровки:</translation>
    </message>
    <message>
        <source>NegSpikeThres:</source>
        <translation>NegSpikeThres:</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Shutdown Timeout, sec:</source>
        <translation>Тайм-аут выключения, с:</translation>
    </message>
</context>
<context>
    <name>CDevSetThresholdsCsI</name>
    <message>
        <source>Threshold:</source>
        <translation>Порог:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
</context>
<context>
    <name>CDevSetTimeouts</name>
    <message>
        <source>Backlight  Timeout, sec. (0 - none):</source>
        <translation>Тайм-аут подсветки, с (0 - нет):</translation>
    </message>
    <message>
        <source>Max. Identify Time, min (0 - none):</source>
        <translation>Макс. время идентификации, мин (0 - нет):</translation>
    </message>
    <message>
        <source>Menu Timeout, sec (0 - none):</source>
        <translation>Тайм-аут меню, с (0 - нет):</translation>
    </message>
    <message>
        <source>On Battery:</source>
        <translation>От батареи:</translation>
    </message>
    <message>
        <source>On External Power:</source>
        <translation>От внешнего питания:</translation>
    </message>
    <message>
        <source>Sound Label Timeout, sec (0 - none):</source>
        <translation>Тайм-аут звуковой метки, с (0 - нет):</translation>
    </message>
    <message>
        <source>Start Identify Timeout, sec (0 - none):</source>
        <translation>Задержка начала идентификации, с (0 - нет):</translation>
    </message>
</context>
<context>
    <name>NuclideLibrary</name>
    <message>
        <source>%1: %2 lines; a nuclide has 1 to %3</source>
        <translation>%1: линий: %2; у нуклида от 1 до %3 линий</translation>
    </message>
    <message>
        <source>%1: energy &quot;%2&quot; is not a number from 10 to 3000 keV with at most two decimals</source>
        <translation>%1: энергия &quot;%2&quot; не является числом от 10 до 3000 кэВ с не более чем двумя знаками после запятой</translation>
    </message>
    <message>
        <source>%1: energy %2 keV appears twice</source>
        <translation>%1: энергия %2 кэВ встречается дважды</translation>
    </message>
    <message>
        <source>%1: intensity &quot;%2&quot; is not a number above 0 and at most 200 with at most five decimals</source>
        <translation>%1: интенсивность &quot;%2&quot; не является числом больше 0 и не более 200 с не более чем пятью знаками после запятой</translation>
    </message>
    <message>
        <source>%1: nuclide %2 repeats %3</source>
        <translation>%1: нуклид %2 повторяет %3</translation>
    </message>
    <message>
        <source>%1: nuclide name &quot;%2&quot; is not 1 to 16 letters, digits or &quot;-&quot;</source>
        <translation>%1: имя нуклида &quot;%2&quot; не состоит из 1-16 букв, цифр или &quot;-&quot;</translation>
    </message>
    <message>
        <source>%1: the half-life is not at most 32 printable characters</source>
        <translation>%1: период полураспада длиннее 32 печатных символов или содержит непечатные</translation>
    </message>
    <message>
        <source>%1: type &quot;%2&quot; is not Industrial, Medical, NORM or SNM</source>
        <translation>%1: тип &quot;%2&quot; не является Industrial, Medical, NORM или SNM</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot be the root element; LIB.XML starts with &lt;NuclidesLibrary&gt;</source>
        <translation>&lt;%1&gt; не может быть корневым элементом; LIB.XML начинается с &lt;NuclidesLibrary&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot stand in &lt;%2&gt;</source>
        <translation>&lt;%1&gt; не может находиться в &lt;%2&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; lacks the attribute %2</source>
        <translation>у &lt;%1&gt; нет атрибута %2</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>объявление типа документа не допускается</translation>
    </message>
    <message>
        <source>entity &amp;%1; is not allowed</source>
        <translation>сущность &amp;%1; не допускается</translation>
    </message>
    <message>
        <source>library %1 appears more than once</source>
        <translation>библиотека %1 встречается более одного раза</translation>
    </message>
    <message>
        <source>library %1 holds %2 nuclides; at most %3 fit</source>
        <translation>библиотека %1 содержит нуклидов: %2; допускается не более %3</translation>
    </message>
    <message>
        <source>library name &quot;%1&quot; is not ansi, test or user</source>
        <translation>имя библиотеки &quot;%1&quot; не является ansi, test или user</translation>
    </message>
    <message>
        <source>library version &quot;%1&quot; is not supported</source>
        <translation>версия библиотеки &quot;%1&quot; не поддерживается</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>processing instruction &lt;?%1?&gt; is not allowed</source>
        <translation>инструкция обработки &lt;?%1?&gt; не допускается</translation>
    </message>
    <message>
        <source>text is not allowed in &lt;%1&gt;</source>
        <translation>текст в &lt;%1&gt; не допускается</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>файл больше 1 МиБ</translation>
    </message>
    <message>
        <source>unknown attribute %1 of &lt;%2&gt;</source>
        <translation>неизвестный атрибут %1 элемента &lt;%2&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt;</source>
        <translation>неизвестный элемент &lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>kr3950</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>Ошибка инициализации OLE.  Убедитесь, что установлены библиотеки OLE правильной версии.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>102</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>103</comment>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>EVENT</source>
        <comment>104</comment>
        <translation>СОБЫТИЕ</translation>
    </message>
    <message>
        <source>VALUE</source>
        <comment>105</comment>
        <translation>ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>LONGITUDE</source>
        <comment>106</comment>
        <translation>ДОЛГОТА</translation>
    </message>
    <message>
        <source>LATITUDE</source>
        <comment>107</comment>
        <translation>ШИРОТА</translation>
    </message>
    <message>
        <source>Software version:</source>
        <comment>109</comment>
        <translation>Версия программы:</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>110</comment>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>History Date</source>
        <comment>111</comment>
        <translation>Дата истории</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>112</comment>
        <translation>Год</translation>
    </message>
    <message>
        <source>cps</source>
        <comment>113</comment>
        <translation>имп/с</translation>
    </message>
    <message>
        <source>R/h</source>
        <comment>114</comment>
        <translation>Р/ч</translation>
    </message>
    <message>
        <source>mR/h</source>
        <comment>115</comment>
        <translation>мР/ч</translation>
    </message>
    <message>
        <source>µR/h</source>
        <comment>116</comment>
        <translation>мкР/ч</translation>
    </message>
    <message>
        <source>Sv/h</source>
        <comment>117</comment>
        <translation>Зв/ч</translation>
    </message>
    <message>
        <source>mSv/h</source>
        <comment>118</comment>
        <translation>мЗв/ч</translation>
    </message>
    <message>
        <source>µSv/h</source>
        <comment>119</comment>
        <translation>мкЗв/ч</translation>
    </message>
    <message>
        <source>Connect to PC</source>
        <comment>120</comment>
        <translation>Подключение к ПК</translation>
    </message>
    <message>
        <source>Disconnect from PC</source>
        <comment>121</comment>
        <translation>Отключение от ПК</translation>
    </message>
    <message>
        <source>Instrument is on</source>
        <comment>122</comment>
        <translation>Прибор включён</translation>
    </message>
    <message>
        <source>Instrument is off</source>
        <comment>123</comment>
        <translation>Прибор выключен</translation>
    </message>
    <message>
        <source>Instrument settings were changed</source>
        <comment>124</comment>
        <translation>Настройки прибора изменены</translation>
    </message>
    <message>
        <source>Spectrum was saved</source>
        <comment>125</comment>
        <translation>Спектр сохранён</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>126</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Expansion module was connected</source>
        <comment>127</comment>
        <translation>Подключён модуль расширения</translation>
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
        <translation>Нейтронная тревога</translation>
    </message>
    <message>
        <source>Gamma alarm</source>
        <comment>130</comment>
        <translation>Гамма-тревога</translation>
    </message>
    <message>
        <source>Neutron background</source>
        <comment>131</comment>
        <translation>Нейтронный фон</translation>
    </message>
    <message>
        <source>Gamma background</source>
        <comment>132</comment>
        <translation>Гамма-фон</translation>
    </message>
    <message>
        <source>Calibration</source>
        <comment>133</comment>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>134</comment>
        <translation>н/д</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <comment>136</comment>
        <translation>ПОДКЛЮЧЁН</translation>
    </message>
    <message>
        <source>FILTERED</source>
        <comment>137</comment>
        <translation>ФИЛЬТР</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <comment>139</comment>
        <translation>ОТКЛЮЧЁН</translation>
    </message>
    <message>
        <source>ERROR! Incorrect password!</source>
        <comment>140</comment>
        <translation>ОШИБКА! Неверный пароль!</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>141</comment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <comment>142</comment>
        <translation>Английский</translation>
    </message>
    <message>
        <source>WARNING! The instrument&apos;s software will be replaced. This is irreversible action. Do you want to continue?</source>
        <comment>143</comment>
        <translation>ВНИМАНИЕ! Программное обеспечение прибора будет заменено. Это действие необратимо. Продолжить?</translation>
    </message>
    <message>
        <source>WARNING! The instrument&apos;s firmware will be replaced. This is irreversible action. Do you want to continue?</source>
        <comment>144</comment>
        <translation>ВНИМАНИЕ! Микропрограмма прибора будет заменена. Это действие необратимо. Продолжить?</translation>
    </message>
    <message>
        <source>WARNING! All instrument&apos;s settings will be replaced by initial settings. This is irreversible action. Do you want to continue?</source>
        <comment>145</comment>
        <translation>ВНИМАНИЕ! Все настройки прибора будут заменены исходными. Это действие необратимо. Продолжить?</translation>
    </message>
    <message>
        <source>ERROR! Selected file is not a correct program file!</source>
        <comment>146</comment>
        <translation>ОШИБКА! Выбранный файл не является файлом программы!</translation>
    </message>
    <message>
        <source>Do you want to replace the current program (%1) with the new one (%2)?</source>
        <comment>147</comment>
        <translation>Заменить текущую программу (%1) новой (%2)?</translation>
    </message>
    <message>
        <source>ERROR! Instrument settings were not read (corrupted file name: &quot;%1&quot;)! Check the device connection and repeat.</source>
        <comment>148</comment>
        <translation>ОШИБКА! Настройки прибора не прочитаны (повреждённый файл: &quot;%1&quot;)! Проверьте подключение прибора и повторите.</translation>
    </message>
    <message>
        <source>ERROR! One or more parameters are out ot range! Check parameters and repeat operation.</source>
        <comment>149</comment>
        <translation>ОШИБКА! Один или несколько параметров вне допустимого диапазона! Проверьте параметры и повторите операцию.</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>150</comment>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>151</comment>
        <translation>Включено</translation>
    </message>
    <message>
        <source>S/N:</source>
        <comment>152</comment>
        <translation>Зав. №</translation>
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
        <translation>Нижний порог</translation>
    </message>
    <message>
        <source>Hi Threshold</source>
        <comment>156</comment>
        <translation>Верхний порог</translation>
    </message>
    <message>
        <source>ERROR! Instrument settings were not written! Check the device connection and repeat.</source>
        <comment>157</comment>
        <translation>ОШИБКА! Настройки прибора не записаны! Проверьте подключение прибора и повторите.</translation>
    </message>
    <message>
        <source>History was saved into %1 file, but not all additional information files could be saved into %2 folder. Files not saved: %3.</source>
        <comment>158</comment>
        <translation>История сохранена в файл %1, но не все файлы дополнительной информации удалось сохранить в папку %2. Не сохранено файлов: %3.</translation>
    </message>
    <message>
        <source>History was successfully saved into %1 file. All additional information files (if exists) were saved into %2 folder.</source>
        <comment>159</comment>
        <translation>История успешно сохранена в файл %1. Все файлы дополнительной информации (если есть) сохранены в папку %2.</translation>
    </message>
    <message>
        <source>ERROR! Cannot save the history!</source>
        <comment>160</comment>
        <translation>ОШИБКА! Не удалось сохранить историю!</translation>
    </message>
    <message>
        <source>WARNING! All history data will be deleted. This is irreversible action. Do you want to continue?</source>
        <comment>161</comment>
        <translation>ВНИМАНИЕ! Все данные истории будут удалены. Это действие необратимо. Продолжить?</translation>
    </message>
    <message>
        <source>WARNING! Do you want to remove saved spectrum too?</source>
        <comment>162</comment>
        <translation>ВНИМАНИЕ! Удалить также сохранённые спектры?</translation>
    </message>
    <message>
        <source>Page:</source>
        <comment>163</comment>
        <translation>Страница:</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>164</comment>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>166</comment>
        <translation>Версия микропрограммы:</translation>
    </message>
    <message>
        <source>SPECTRUM INFORMATION&#xd;
&#xd;
</source>
        <comment>167</comment>
        <translation>ИНФОРМАЦИЯ О СПЕКТРЕ&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>Start Accumulation Date &amp; Time:&#x9;%1&#x9;%2&#xd;
</source>
        <comment>168</comment>
        <translation>Дата и время начала накопления:&#x9;%1&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Real Time &amp; Live Time, sec.:&#x9;&#x9;%.2f&#x9;%.2f&#xd;
</source>
        <comment>169</comment>
        <translation>Реальное и живое время, с:&#x9;&#x9;%.2f&#x9;%.2f&#xd;
</translation>
    </message>
    <message>
        <source>Energy Calibration Polynom:&#x9;&#x9;E = %.2f + %.3f*Ch + %.6f*Ch² keV&#xd;
</source>
        <comment>170</comment>
        <translation>Полином калибровки по энергии:&#x9;&#x9;E = %.2f + %.3f*Ch + %.6f*Ch² кэВ&#xd;
</translation>
    </message>
    <message>
        <source>FWHM Calibration Polynom:&#x9;&#x9;FWHM = %.2f + %.3f*n keV&#xd;
</source>
        <comment>171</comment>
        <translation>Полином калибровки ПШПВ:&#x9;&#x9;ПШПВ = %.2f + %.3f*n кэВ&#xd;
</translation>
    </message>
    <message>
        <source>GPS (Longitude, Lattitude):&#x9;&#x9;</source>
        <comment>172</comment>
        <translation>GPS (долгота, широта):&#x9;&#x9;</translation>
    </message>
    <message>
        <source>ERROR! Cannot save the spectrum!</source>
        <comment>173</comment>
        <translation>ОШИБКА! Не удалось сохранить спектр!</translation>
    </message>
    <message>
        <source>IDENTIFY RESULT&#xd;
&#xd;
</source>
        <comment>174</comment>
        <translation>РЕЗУЛЬТАТ ИДЕНТИФИКАЦИИ&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>Confidence - &#x9;</source>
        <comment>175</comment>
        <translation>Достоверность - &#x9;</translation>
    </message>
    <message>
        <source>GBS Elektronik Identify Spectrum File (*.spe)|*.spe|ANSI 42_42 Spectrum File (*.xml)|*.xml||</source>
        <comment>176</comment>
        <translation>Файл спектра GBS Elektronik Identify (*.spe)|*.spe|Файл спектра ANSI 42_42 (*.xml)|*.xml||</translation>
    </message>
    <message>
        <source>Spectrum View</source>
        <comment>177</comment>
        <translation>Просмотр спектра</translation>
    </message>
    <message>
        <source>Instrument Settings</source>
        <comment>178</comment>
        <translation>Настройки прибора</translation>
    </message>
    <message>
        <source>ERROR! History was not removed from the instrument! Check the instrument connection and repeat.</source>
        <comment>179</comment>
        <translation>ОШИБКА! История не удалена из прибора! Проверьте подключение прибора и повторите.</translation>
    </message>
    <message>
        <source>ERROR! Factory settings was not recovered! Check the instrument connection and repeat the operation.</source>
        <comment>180</comment>
        <translation>ОШИБКА! Заводские настройки не восстановлены! Проверьте подключение прибора и повторите операцию.</translation>
    </message>
    <message>
        <source>INFORMATION! Factory settings was restored successfully! Fore more information see &quot;Instrumentnstrument Settings&quot; menu.</source>
        <comment>181</comment>
        <translation>ИНФОРМАЦИЯ! Заводские настройки успешно восстановлены! Подробнее см. меню «Настройки прибора».</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <comment>182</comment>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>FWHM Calibration:&#xd;
</source>
        <comment>183</comment>
        <translation>Калибровка ПШПВ:&#xd;
</translation>
    </message>
    <message>
        <source>&#x9;&#x9;&#x9;&#x9;Energy =  %.2f keV&#x9;FWHM = %.2f keV&#xd;
</source>
        <comment>184</comment>
        <translation>&#x9;&#x9;&#x9;&#x9;Энергия =  %.2f кэВ&#x9;ПШПВ = %.2f кэВ&#xd;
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
        <translation>ВНИМАНИЕ! Необходимо перезапустить прибор.</translation>
    </message>
    <message>
        <source>ERROR! The address is incorrect!</source>
        <comment>193</comment>
        <translation>ОШИБКА! Неверный адрес!</translation>
    </message>
    <message>
        <source>ERROR! Password is incorrect!</source>
        <comment>194</comment>
        <translation>ОШИБКА! Неверный пароль!</translation>
    </message>
    <message>
        <source>ERROR! The timer interval value is incorect!</source>
        <comment>195</comment>
        <translation>ОШИБКА! Неверное значение интервала таймера!</translation>
    </message>
    <message>
        <source>Web server has been connected successfully!</source>
        <comment>196</comment>
        <translation>Соединение с веб-сервером успешно установлено!</translation>
    </message>
    <message>
        <source>ERROR! Cannot initialize a ZENET service! Check ZENET settings.</source>
        <comment>197</comment>
        <translation>ОШИБКА! Не удалось инициализировать службу ZENET! Проверьте настройки ZENET.</translation>
    </message>
    <message>
        <source>Second Threshold DER</source>
        <comment>198</comment>
        <translation>Второй порог МЭД</translation>
    </message>
    <message>
        <source>First Threshold DER</source>
        <comment>199</comment>
        <translation>Первый порог МЭД</translation>
    </message>
    <message>
        <source>ZENET</source>
        <comment>200</comment>
        <translation>ZENET</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>201</comment>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>202</comment>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Flash memory error</source>
        <comment>203</comment>
        <translation>Ошибка флэш-памяти</translation>
    </message>
    <message>
        <source>CsI detector error</source>
        <comment>204</comment>
        <translation>Ошибка детектора CsI</translation>
    </message>
    <message>
        <source>GM detector error</source>
        <comment>205</comment>
        <translation>Ошибка ГМ-детектора</translation>
    </message>
    <message>
        <source>Neutron detector error</source>
        <comment>206</comment>
        <translation>Ошибка нейтронного детектора</translation>
    </message>
    <message>
        <source>Count Rate, %1.:&#x9;&#x9;%2&#xd;
</source>
        <comment>207</comment>
        <translation>Скорость счёта, %1:&#x9;&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Dose Rate, %1.:&#x9;&#x9;%2&#xd;
</source>
        <comment>208</comment>
        <translation>Мощность дозы, %1:&#x9;&#x9;%2&#xd;
</translation>
    </message>
    <message>
        <source>Trmperature, deg.:&#x9;&#x9;%1&#xd;
</source>
        <comment>209</comment>
        <translation>Температура, °C:&#x9;&#x9;%1&#xd;
</translation>
    </message>
    <message>
        <source>Battery is low</source>
        <comment>210</comment>
        <translation>Батарея разряжена</translation>
    </message>
    <message>
        <source>WARNING! The current spectrum will be deleted. This is irreversible action. Do you want to continue?</source>
        <comment>211</comment>
        <translation>ВНИМАНИЕ! Текущий спектр будет удалён. Это действие необратимо. Продолжить?</translation>
    </message>
    <message>
        <source>Gamma+GM</source>
        <comment>212</comment>
        <translation>Гамма+ГМ</translation>
    </message>
    <message>
        <source>Gamma</source>
        <comment>213</comment>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>GM</source>
        <comment>214</comment>
        <translation>ГМ</translation>
    </message>
    <message>
        <source>none</source>
        <comment>215</comment>
        <translation>нет</translation>
    </message>
    <message>
        <source>none</source>
        <comment>216</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>ERROR! Cannot start nuclides library editor!</source>
        <comment>217</comment>
        <translation>ОШИБКА! Не удалось запустить редактор библиотеки нуклидов!</translation>
    </message>
    <message>
        <source>ERROR! Cannot save nuclides library file!</source>
        <comment>218</comment>
        <translation>ОШИБКА! Не удалось сохранить файл библиотеки нуклидов!</translation>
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
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <comment>224</comment>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>225</comment>
        <translation>Японский</translation>
    </message>
    <message>
        <source>%1 was written.</source>
        <comment>232</comment>
        <translation>%1 записан.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <comment>233</comment>
        <translation>%1 не записан.</translation>
    </message>
    <message>
        <source>WARNING! The instrument settings were changed outside this program while they were open here (%1). Nothing was written. Do you want to read the settings again? Your changes will be shown again where the setting still exists.</source>
        <comment>234</comment>
        <translation>ВНИМАНИЕ! Настройки прибора были изменены другой программой, пока они были открыты здесь (%1). Ничего не записано. Прочитать настройки заново? Ваши изменения будут показаны снова там, где параметр ещё существует.</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <comment>315</comment>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>History Filter</source>
        <comment>319</comment>
        <translation>Фильтр истории</translation>
    </message>
    <message>
        <source>New Password</source>
        <comment>320</comment>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>General</source>
        <comment>321</comment>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>322</comment>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>General</source>
        <comment>323</comment>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <comment>324</comment>
        <translation>Тайм-ауты</translation>
    </message>
    <message>
        <source>History</source>
        <comment>325</comment>
        <translation>История</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>326</comment>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Measurement</source>
        <comment>327</comment>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Detector CsI</source>
        <comment>328</comment>
        <translation>Детектор CsI</translation>
    </message>
    <message>
        <source>Identify</source>
        <comment>329</comment>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>Spectrum View</source>
        <comment>333</comment>
        <translation>Просмотр спектра</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>339</comment>
        <translation>Измерение в реальном времени</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>340</comment>
        <translation>Измерение в реальном времени</translation>
    </message>
    <message>
        <source>Detector CsI Techno</source>
        <comment>342</comment>
        <translation>Детектор CsI (техн.)</translation>
    </message>
    <message>
        <source>Detector CsI Thresholds</source>
        <comment>343</comment>
        <translation>Детектор CsI: пороги</translation>
    </message>
    <message>
        <source>Detector CsI DER Coefficients</source>
        <comment>344</comment>
        <translation>Детектор CsI: коэффициенты МЭД</translation>
    </message>
    <message>
        <source>Detector CsI Autocalibration</source>
        <comment>346</comment>
        <translation>Детектор CsI: автокалибровка</translation>
    </message>
    <message>
        <source>Detector GM</source>
        <comment>347</comment>
        <translation>Детектор ГМ</translation>
    </message>
    <message>
        <source>Detector Neutron</source>
        <comment>348</comment>
        <translation>Нейтронный детектор</translation>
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
        <translation>Открыть выбранный файл дополнительной информации (спектр, звук или изображение)
Открыть дополнительную информацию</translation>
    </message>
    <message>
        <source>GPS Info</source>
        <comment>32776</comment>
        <translation>Данные GPS</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>32778</comment>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <comment>32780</comment>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Instrument Settings</source>
        <comment>32782</comment>
        <translation>Настройки прибора</translation>
    </message>
    <message>
        <source>Save As...</source>
        <comment>32783</comment>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>32785</comment>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt|All Files (*.*)|*.*||</source>
        <comment>32786</comment>
        <translation>Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>On-line Measurement</source>
        <comment>32787</comment>
        <translation>Измерение в реальном времени</translation>
    </message>
    <message>
        <source>Clear History</source>
        <comment>32788</comment>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>ANSI 42_42 Spectrum File (*.xml)|*.xml||</source>
        <comment>32789</comment>
        <translation>Файл спектра ANSI 42_42 (*.xml)|*.xml||</translation>
    </message>
    <message>
        <source>ERROR! Cannot open selected spectrum file. File format is incorrect.</source>
        <comment>32790</comment>
        <translation>ОШИБКА! Не удалось открыть выбранный файл спектра. Неверный формат файла.</translation>
    </message>
    <message>
        <source>MODE  TEST</source>
        <comment>32791</comment>
        <translation>РЕЖИМ  ТЕСТ</translation>
    </message>
    <message>
        <source>MODE  CALIBRATION</source>
        <comment>32792</comment>
        <translation>РЕЖИМ  КАЛИБРОВКА</translation>
    </message>
    <message>
        <source>MODE  SEARCH</source>
        <comment>32793</comment>
        <translation>РЕЖИМ  ПОИСК</translation>
    </message>
    <message>
        <source>MODE  SPECTRUM ACCUMULATION</source>
        <comment>32794</comment>
        <translation>РЕЖИМ  НАКОПЛЕНИЕ СПЕКТРА</translation>
    </message>
    <message>
        <source>MODE  ALARM</source>
        <comment>32795</comment>
        <translation>РЕЖИМ  ТРЕВОГА</translation>
    </message>
    <message>
        <source>MODE  ERROR</source>
        <comment>32796</comment>
        <translation>РЕЖИМ  ОШИБКА</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>32798</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>32799</comment>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Linear / Logarithm</source>
        <comment>32800</comment>
        <translation>Линейная / логарифмическая</translation>
    </message>
    <message>
        <source>Channel / Energy</source>
        <comment>32801</comment>
        <translation>Канал / энергия</translation>
    </message>
    <message>
        <source>Zoom in the spectrum relative to marker position
In</source>
        <comment>32802</comment>
        <translation>Увеличить спектр относительно положения маркера
Увеличить</translation>
    </message>
    <message>
        <source>Out</source>
        <comment>32803</comment>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>32804</comment>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <comment>32805</comment>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <comment>32806</comment>
        <translation>Прокрутить вправо</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>32808</comment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>View Spectrum</source>
        <comment>32809</comment>
        <translation>Просмотр спектра</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>32821</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit Nuclides Library</source>
        <comment>32824</comment>
        <translation>Редактировать библиотеку нуклидов</translation>
    </message>
    <message>
        <source>KR3950 Built-In Software</source>
        <comment>57344</comment>
        <translation>KR3950 Built-In Software</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>57664</comment>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>This command is not available yet in this version.</source>
        <translation>Эта команда пока недоступна в данной версии.</translation>
    </message>
</context>
<context>
    <name>kr3950::CHistoryFilter</name>
    <message>
        <source>Alarm</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>CPS values</source>
        <translation>Значения имп/с</translation>
    </message>
    <message>
        <source>Show Events:</source>
        <translation>Показывать события:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системные</translation>
    </message>
</context>
<context>
    <name>kr3950::CHistoryOutputCommands</name>
    <message>
        <source>ERROR! Cannot save the track into %1 file!</source>
        <translation>ОШИБКА! Не удалось сохранить трек в файл %1!</translation>
    </message>
    <message>
        <source>ERROR! The printer could not start printing.</source>
        <translation>ОШИБКА! Принтер не смог начать печать.</translation>
    </message>
    <message>
        <source>GPX Track (*.gpx)</source>
        <translation>Трек GPX (*.gpx)</translation>
    </message>
    <message>
        <source>GeoJSON Points (*.geojson)</source>
        <translation>Точки GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>Saving the history...</source>
        <translation>Сохранение истории...</translation>
    </message>
    <message>
        <source>The track of %1 located events was saved into %2 file.</source>
        <translation>Трек из %1 событий с координатами сохранён в файл %2.</translation>
    </message>
</context>
<context>
    <name>kr3950::CKR2840MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Прибор</translation>
    </message>
    <message>
        <source>Export Track...</source>
        <translation>Экспорт трека...</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Save the located events of the day as a GPX or GeoJSON file for maps</source>
        <translation>Сохранить события дня с координатами в файл GPX или GeoJSON для карт</translation>
    </message>
    <message>
        <source>Show the pages of the history table as they will be printed</source>
        <translation>Показать страницы таблицы истории в том виде, в котором они будут напечатаны</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
</context>
<context>
    <name>kr3950::CLibraryEditorWindow</name>
    <message numerus="yes">
        <source>%1 (and %n more)</source>
        <translation>
            <numerusform>%1 (и ещё %n)</numerusform>
            <numerusform>%1 (и ещё %n)</numerusform>
            <numerusform>%1 (и ещё %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Добавить линию</translation>
    </message>
    <message>
        <source>Add Nuclide</source>
        <translation>Добавить нуклид</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Library:</source>
        <translation>Библиотека:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Lines of %1</source>
        <translation>Линии %1</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>Нуклиды</translation>
    </message>
    <message>
        <source>Nuclides Library Editor</source>
        <translation>Редактор библиотеки нуклидов</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Удалить линию</translation>
    </message>
    <message>
        <source>Remove Nuclide</source>
        <translation>Удалить нуклид</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The changes to the nuclides library are not saved. Close without saving?</source>
        <translation>Изменения библиотеки нуклидов не сохранены. Закрыть без сохранения?</translation>
    </message>
    <message>
        <source>The library cannot be written to %1.</source>
        <translation>Не удаётся записать библиотеку в %1.</translation>
    </message>
    <message>
        <source>The nuclides library %1 cannot be read.
Line %2: %3</source>
        <translation>Не удаётся прочитать библиотеку нуклидов %1.
Строка %2: %3</translation>
    </message>
</context>
<context>
    <name>kr3950::CNewPasswDlg</name>
    <message>
        <source>Confirm Password:</source>
        <translation>Подтвердите пароль:</translation>
    </message>
    <message>
        <source>Enter Password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Показать пароли</translation>
    </message>
</context>
<context>
    <name>kr3950::COnlineMeasViewBase</name>
    <message>
        <source>COUNT RATE (CPS):</source>
        <translation>СКОРОСТЬ СЧЁТА (ИМП/С):</translation>
    </message>
    <message>
        <source>COUNT RATE:</source>
        <translation>СКОРОСТЬ СЧЁТА:</translation>
    </message>
    <message>
        <source>GAMMA CHANNEL</source>
        <translation>ГАММА-КАНАЛ</translation>
    </message>
    <message>
        <source>MEASUREMENT:</source>
        <translation>ИЗМЕРЕНИЕ:</translation>
    </message>
    <message>
        <source>NEUTRON CHANNEL</source>
        <translation>НЕЙТРОННЫЙ КАНАЛ</translation>
    </message>
    <message>
        <source>TEMPERATURE (DEG):</source>
        <translation>ТЕМПЕРАТУРА (°C):</translation>
    </message>
</context>
<context>
    <name>kr3950::CPasswDlg</name>
    <message>
        <source>Enter Password:</source>
        <translation>Введите пароль:</translation>
    </message>
</context>
<context>
    <name>kr3950::CProgramSetGen</name>
    <message>
        <source>Change Password</source>
        <translation>Сменить пароль</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление микропрограммы</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Interface Language:</source>
        <translation>Язык интерфейса:</translation>
    </message>
    <message>
        <source>Restore Initial Settings</source>
        <translation>Восстановить исходные настройки</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
</context>
<context>
    <name>kr3950::CProgramSettZENET</name>
    <message>
        <source>Baud Rate:</source>
        <translation>Скорость передачи:</translation>
    </message>
    <message>
        <source>External GPS  (NMEA 0183)</source>
        <translation>Внешний GPS  (NMEA 0183)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Send data to ZENET</source>
        <translation>Отправлять данные в ZENET</translation>
    </message>
    <message>
        <source>Send on alarm</source>
        <translation>Отправлять при тревоге</translation>
    </message>
    <message>
        <source>Send on timer</source>
        <translation>Отправлять по таймеру</translation>
    </message>
    <message>
        <source>Server address (IP addr:port/rpcreceiver):</source>
        <translation>Адрес сервера (IP-адрес:порт/rpcreceiver):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Timer interval, sec</source>
        <translation>Интервал таймера, с</translation>
    </message>
    <message>
        <source>Virtual COM Port Name:</source>
        <translation>Имя виртуального COM-порта:</translation>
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
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <source>Export Plot...</source>
        <translation>Экспорт графика...</translation>
    </message>
    <message>
        <source>Mark the gamma lines of common nuclides where the calibration puts them</source>
        <translation>Отметить гамма-линии распространённых нуклидов там, где их помещает калибровка</translation>
    </message>
    <message>
        <source>Nuclide Lines</source>
        <translation>Линии нуклидов</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>Изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save the plot as it is shown as a PNG or SVG picture</source>
        <translation>Сохранить график в том виде, как он показан, как изображение PNG или SVG</translation>
    </message>
</context>
<context>
    <name>kr3950::NuclideLineTableModel</name>
    <message>
        <source>Energy, keV</source>
        <translation>Энергия, кэВ</translation>
    </message>
    <message>
        <source>Intensity, per 100 decays</source>
        <translation>Интенсивность, на 100 распадов</translation>
    </message>
</context>
<context>
    <name>kr3950::NuclideTableModel</name>
    <message>
        <source>Half-life</source>
        <translation>Период полураспада</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Нуклид</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>kr3950::PropertySheet</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
