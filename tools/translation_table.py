# Glossary: the words the rows below use for the instrument's terms, one spelling per language.
#
#   English          Russian              German               French                  Japanese
#   dose rate        мощность дозы (МЭД)  Dosisleistung (ODL)  débit de dose (DED)     線量率
#   count rate       скорость счёта       Zählrate             taux de comptage        計数率
#   alarm            тревога              Alarm                alarme                  アラーム
#   overload         OL (as the display)  OL                   OL                      OL
#   spectrum         спектр               Spektrum             spectre                 スペクトル
#   nuclide          нуклид               Nuklid               nucléide                核種
#   calibration      калибровка           Kalibrierung         étalonnage              校正
#   threshold        порог                Schwellenwert        seuil                   しきい値
#   instrument       прибор               Gerät                appareil                機器
#   history          история              Verlauf              historique              履歴
#   identification   идентификация        Identifikation       identification          核種同定
#   FWHM             ПШПВ                 Halbwertsbreite      LMH                     FWHM, 半値幅
#
# Odd English spellings of the program's texts ("Trmperature", "Lattitude", "incorect") are read for
# what they mean; the translations spell the words correctly.

# Translations of the numbered program texts, one row per number:
#     id: (Russian, German, French, Japanese)
# KEEP in a column means "the English text unchanged". It is used for the words the program writes
# into the instrument's settings files and compares with what it reads back from them (the
# instrument understands only the English words), and for names that are not translated.
# Every placeholder ("%1", "%.2f", ...), line break, tab and CR LF of the English text appears in the
# translation in the same role; make_translations.py refuses a row where they differ.

KEEP = None

TRANSLATIONS = {
    100: (
        "Ошибка инициализации OLE.  Убедитесь, что установлены библиотеки OLE правильной версии.",
        "OLE-Initialisierung fehlgeschlagen.  Stellen Sie sicher, dass die OLE-Bibliotheken die richtige "
        "Version haben.",
        "Échec de l'initialisation OLE.  Vérifiez que les bibliothèques OLE sont de la bonne version.",
        "OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。",
    ),
    # Name under which the additional-information context menu is registered; never shown.
    102: (KEEP, KEEP, KEEP, KEEP),
    103: ("ВРЕМЯ", "ZEIT", "HEURE", "時刻"),
    104: ("СОБЫТИЕ", "EREIGNIS", "ÉVÉNEMENT", "イベント"),
    105: ("ЗНАЧЕНИЕ", "WERT", "VALEUR", "値"),
    106: ("ДОЛГОТА", "LÄNGE", "LONGITUDE", "経度"),
    107: ("ШИРОТА", "BREITE", "LATITUDE", "緯度"),
    109: ("Версия программы:", "Softwareversion:", "Version du logiciel :", "ソフトウェア バージョン:"),
    110: ("О программе...", "Info...", "À propos...", "バージョン情報..."),
    111: ("Дата истории", "Verlaufsdatum", "Date de l'historique", "履歴の日付"),
    112: ("Год", "Jahr", "Année", "年"),
    # Units shown to the user, in each language's customary spelling.
    113: ("имп/с", "Imp/s", "c/s", "cps"),
    114: ("Р/ч", "R/h", "R/h", "R/h"),
    115: ("мР/ч", "mR/h", "mR/h", "mR/h"),
    116: ("мкР/ч", "µR/h", "µR/h", "µR/h"),
    117: ("Зв/ч", "Sv/h", "Sv/h", "Sv/h"),
    118: ("мЗв/ч", "mSv/h", "mSv/h", "mSv/h"),
    119: ("мкЗв/ч", "µSv/h", "µSv/h", "µSv/h"),
    120: ("Подключение к ПК", "Verbindung mit PC", "Connexion au PC", "PC に接続"),
    121: ("Отключение от ПК", "Trennung vom PC", "Déconnexion du PC", "PC から切断"),
    122: ("Прибор включён", "Gerät eingeschaltet", "Appareil allumé", "機器の電源オン"),
    123: ("Прибор выключен", "Gerät ausgeschaltet", "Appareil éteint", "機器の電源オフ"),
    124: (
        "Настройки прибора изменены",
        "Geräteeinstellungen wurden geändert",
        "Les paramètres de l'appareil ont été modifiés",
        "機器の設定が変更されました",
    ),
    125: ("Спектр сохранён", "Spektrum wurde gespeichert", "Spectre enregistré", "スペクトルを保存しました"),
    126: ("Ошибка", "Fehler", "Erreur", "エラー"),
    127: (
        "Подключён модуль расширения",
        "Erweiterungsmodul wurde angeschlossen",
        "Module d'extension connecté",
        "拡張モジュールが接続されました",
    ),
    # Window title (the product name), document names and the file type id and name.
    128: (KEEP, KEEP, KEEP, KEEP),
    129: ("Нейтронная тревога", "Neutronenalarm", "Alarme neutrons", "中性子アラーム"),
    130: ("Гамма-тревога", "Gammaalarm", "Alarme gamma", "ガンマ線アラーム"),
    131: ("Нейтронный фон", "Neutronenuntergrund", "Bruit de fond neutrons", "中性子バックグラウンド"),
    132: ("Гамма-фон", "Gammauntergrund", "Bruit de fond gamma", "ガンマ線バックグラウンド"),
    133: ("Калибровка", "Kalibrierung", "Étalonnage", "校正"),
    134: ("н/д", "k. A.", "N/D", "N/A"),
    136: ("ПОДКЛЮЧЁН", "VERBUNDEN", "CONNECTÉ", "接続中"),
    137: ("ФИЛЬТР", "GEFILTERT", "FILTRÉ", "フィルター適用"),
    139: ("ОТКЛЮЧЁН", "GETRENNT", "DÉCONNECTÉ", "未接続"),
    140: (
        "ОШИБКА! Неверный пароль!",
        "FEHLER! Falsches Passwort!",
        "ERREUR ! Mot de passe incorrect !",
        "エラー: パスワードが正しくありません。",
    ),
    # Language names shown in lists (141, 142, 223-225); the words written into the instrument's
    # settings files are 185, 186, 220-222.
    141: ("Русский", "Russisch", "Russe", "ロシア語"),
    142: ("Английский", "Englisch", "Anglais", "英語"),
    143: (
        "ВНИМАНИЕ! Программное обеспечение прибора будет заменено. Это действие необратимо. Продолжить?",
        "WARNUNG! Die Software des Geräts wird ersetzt. Dieser Vorgang kann nicht rückgängig gemacht werden. "
        "Möchten Sie fortfahren?",
        "AVERTISSEMENT ! Le logiciel de l'appareil va être remplacé. Cette action est irréversible. "
        "Voulez-vous continuer ?",
        "警告: 機器のソフトウェアが置き換えられます。この操作は元に戻せません。続行しますか?",
    ),
    144: (
        "ВНИМАНИЕ! Микропрограмма прибора будет заменена. Это действие необратимо. Продолжить?",
        "WARNUNG! Die Firmware des Geräts wird ersetzt. Dieser Vorgang kann nicht rückgängig gemacht werden. "
        "Möchten Sie fortfahren?",
        "AVERTISSEMENT ! Le micrologiciel de l'appareil va être remplacé. Cette action est irréversible. "
        "Voulez-vous continuer ?",
        "警告: 機器のファームウェアが置き換えられます。この操作は元に戻せません。続行しますか?",
    ),
    145: (
        "ВНИМАНИЕ! Все настройки прибора будут заменены исходными. Это действие необратимо. Продолжить?",
        "WARNUNG! Alle Geräteeinstellungen werden durch die Werkseinstellungen ersetzt. Dieser Vorgang kann "
        "nicht rückgängig gemacht werden. Möchten Sie fortfahren?",
        "AVERTISSEMENT ! Tous les paramètres de l'appareil vont être remplacés par les paramètres initiaux. "
        "Cette action est irréversible. Voulez-vous continuer ?",
        "警告: 機器のすべての設定が初期設定に置き換えられます。この操作は元に戻せません。続行しますか?",
    ),
    146: (
        "ОШИБКА! Выбранный файл не является файлом программы!",
        "FEHLER! Die ausgewählte Datei ist keine gültige Programmdatei!",
        "ERREUR ! Le fichier sélectionné n'est pas un fichier de programme valide !",
        "エラー: 選択したファイルは正しいプログラム ファイルではありません。",
    ),
    147: (
        "Заменить текущую программу (%1) новой (%2)?",
        "Möchten Sie das aktuelle Programm (%1) durch das neue (%2) ersetzen?",
        "Voulez-vous remplacer le programme actuel (%1) par le nouveau (%2) ?",
        "現在のプログラム (%1) を新しいプログラム (%2) に置き換えますか?",
    ),
    148: (
        "ОШИБКА! Настройки прибора не прочитаны (повреждённый файл: \"%1\")! Проверьте подключение прибора "
        "и повторите.",
        "FEHLER! Die Geräteeinstellungen wurden nicht gelesen (beschädigte Datei: \"%1\")! Prüfen Sie die "
        "Verbindung zum Gerät und wiederholen Sie den Vorgang.",
        "ERREUR ! Les paramètres de l'appareil n'ont pas été lus (fichier endommagé : \"%1\") ! Vérifiez la "
        "connexion de l'appareil et recommencez.",
        "エラー: 機器の設定を読み取れませんでした (破損したファイル名: \"%1\")。機器の接続を確認して、"
        "やり直してください。",
    ),
    149: (
        "ОШИБКА! Один или несколько параметров вне допустимого диапазона! Проверьте параметры и повторите "
        "операцию.",
        "FEHLER! Ein oder mehrere Parameter liegen außerhalb des zulässigen Bereichs! Prüfen Sie die "
        "Parameter und wiederholen Sie den Vorgang.",
        "ERREUR ! Un ou plusieurs paramètres sont hors limites ! Vérifiez les paramètres et recommencez "
        "l'opération.",
        "エラー: 1 つ以上のパラメーターが範囲外です。パラメーターを確認して、操作をやり直してください。",
    ),
    # Display words of the settings pages; the check-box words written into the files are 187, 188.
    150: ("Выключено", "Deaktiviert", "Désactivé", "無効"),
    151: ("Включено", "Aktiviert", "Activé", "有効"),
    # Put between the model and the instrument number, and searched for again to take the number back.
    152: ("Зав. №", "Ser.-Nr.:", "N° série:", "製造番号:"),
    # The battery type list's text is written into SETTINGS.XML as it stands.
    153: (KEEP, KEEP, KEEP, KEEP),
    154: (KEEP, KEEP, KEEP, KEEP),
    155: ("Нижний порог", "Unterer Schwellenwert", "Seuil bas", "下限しきい値"),
    156: ("Верхний порог", "Oberer Schwellenwert", "Seuil haut", "上限しきい値"),
    157: (
        "ОШИБКА! Настройки прибора не записаны! Проверьте подключение прибора и повторите.",
        "FEHLER! Die Geräteeinstellungen wurden nicht geschrieben! Prüfen Sie die Verbindung zum Gerät und "
        "wiederholen Sie den Vorgang.",
        "ERREUR ! Les paramètres de l'appareil n'ont pas été écrits ! Vérifiez la connexion de l'appareil et "
        "recommencez.",
        "エラー: 機器の設定を書き込めませんでした。機器の接続を確認して、やり直してください。",
    ),
    158: (
        "История сохранена в файл %1, но не все файлы дополнительной информации удалось сохранить в папку "
        "%2. Не сохранено файлов: %3.",
        "Der Verlauf wurde in der Datei %1 gespeichert, aber nicht alle Zusatzinformationsdateien konnten im "
        "Ordner %2 gespeichert werden. Nicht gespeicherte Dateien: %3.",
        "L'historique a été enregistré dans le fichier %1, mais les fichiers d'informations supplémentaires "
        "n'ont pas tous pu être enregistrés dans le dossier %2. Fichiers non enregistrés : %3.",
        "履歴をファイル %1 に保存しましたが、一部の追加情報ファイルをフォルダー %2 に保存できませんでした。"
        "保存できなかったファイル数: %3。",
    ),
    159: (
        "История успешно сохранена в файл %1. Все файлы дополнительной информации (если есть) сохранены "
        "в папку %2.",
        "Der Verlauf wurde erfolgreich in der Datei %1 gespeichert. Alle Zusatzinformationsdateien (falls "
        "vorhanden) wurden im Ordner %2 gespeichert.",
        "L'historique a été enregistré dans le fichier %1. Tous les fichiers d'informations supplémentaires "
        "(s'il y en a) ont été enregistrés dans le dossier %2.",
        "履歴をファイル %1 に保存しました。追加情報ファイル (存在する場合) はすべてフォルダー %2 に"
        "保存されました。",
    ),
    160: (
        "ОШИБКА! Не удалось сохранить историю!",
        "FEHLER! Der Verlauf kann nicht gespeichert werden!",
        "ERREUR ! Impossible d'enregistrer l'historique !",
        "エラー: 履歴を保存できません。",
    ),
    161: (
        "ВНИМАНИЕ! Все данные истории будут удалены. Это действие необратимо. Продолжить?",
        "WARNUNG! Alle Verlaufsdaten werden gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden. "
        "Möchten Sie fortfahren?",
        "AVERTISSEMENT ! Toutes les données de l'historique vont être supprimées. Cette action est "
        "irréversible. Voulez-vous continuer ?",
        "警告: すべての履歴データが削除されます。この操作は元に戻せません。続行しますか?",
    ),
    162: (
        "ВНИМАНИЕ! Удалить также сохранённые спектры?",
        "WARNUNG! Möchten Sie auch die gespeicherten Spektren löschen?",
        "AVERTISSEMENT ! Voulez-vous aussi supprimer les spectres enregistrés ?",
        "警告: 保存されたスペクトルも削除しますか?",
    ),
    163: ("Страница:", "Seite:", "Page :", "ページ:"),
    164: ("Дата:", "Datum:", "Date :", "日付:"),
    166: ("Версия микропрограммы:", "Firmwareversion:", "Version du micrologiciel :", "ファームウェア バージョン:"),
    # Spectrum information text: tabs line the values up in columns, CR LF ends each line.
    167: (
        "ИНФОРМАЦИЯ О СПЕКТРЕ\r\n\r\n",
        "SPEKTRUMINFORMATIONEN\r\n\r\n",
        "INFORMATIONS SUR LE SPECTRE\r\n\r\n",
        "スペクトル情報\r\n\r\n",
    ),
    168: (
        "Дата и время начала накопления:\t%1\t%2\r\n",
        "Datum und Uhrzeit des Messbeginns:\t%1\t%2\r\n",
        "Date et heure de début d'accumulation :\t%1\t%2\r\n",
        "積算開始日時:\t%1\t%2\r\n",
    ),
    169: (
        "Реальное и живое время, с:\t\t%.2f\t%.2f\r\n",
        "Echtzeit und Live-Zeit, s:\t\t%.2f\t%.2f\r\n",
        "Temps réel et temps actif, s :\t\t%.2f\t%.2f\r\n",
        "リアルタイム/ライブタイム (秒):\t\t%.2f\t%.2f\r\n",
    ),
    170: (
        "Полином калибровки по энергии:\t\tE = %.2f + %.3f*Ch + %.6f*Ch² кэВ\r\n",
        "Energiekalibrierpolynom:\t\tE = %.2f + %.3f*Ch + %.6f*Ch² keV\r\n",
        "Polynôme d'étalonnage en énergie :\t\tE = %.2f + %.3f*Ch + %.6f*Ch² keV\r\n",
        "エネルギー校正多項式:\t\tE = %.2f + %.3f*Ch + %.6f*Ch² keV\r\n",
    ),
    171: (
        "Полином калибровки ПШПВ:\t\tПШПВ = %.2f + %.3f*n кэВ\r\n",
        "FWHM-Kalibrierpolynom:\t\tFWHM = %.2f + %.3f*n keV\r\n",
        "Polynôme d'étalonnage LMH :\t\tLMH = %.2f + %.3f*n keV\r\n",
        "FWHM 校正多項式:\t\tFWHM = %.2f + %.3f*n keV\r\n",
    ),
    172: (
        "GPS (долгота, широта):\t\t",
        "GPS (Länge, Breite):\t\t",
        "GPS (longitude, latitude) :\t\t",
        "GPS (経度, 緯度):\t\t",
    ),
    173: (
        "ОШИБКА! Не удалось сохранить спектр!",
        "FEHLER! Das Spektrum kann nicht gespeichert werden!",
        "ERREUR ! Impossible d'enregistrer le spectre !",
        "エラー: スペクトルを保存できません。",
    ),
    174: (
        "РЕЗУЛЬТАТ ИДЕНТИФИКАЦИИ\r\n\r\n",
        "IDENTIFIKATIONSERGEBNIS\r\n\r\n",
        "RÉSULTAT DE L'IDENTIFICATION\r\n\r\n",
        "核種同定結果\r\n\r\n",
    ),
    175: ("Достоверность - \t", "Konfidenz - \t", "Confiance - \t", "信頼度 - \t"),
    # File dialog filters: "description|pattern|...||"; only the descriptions are translated.
    176: (
        "Файл спектра GBS Elektronik Identify (*.spe)|*.spe|Файл спектра ANSI 42_42 (*.xml)|*.xml||",
        "GBS Elektronik Identify-Spektrumdatei (*.spe)|*.spe|ANSI 42_42-Spektrumdatei (*.xml)|*.xml||",
        "Fichier de spectre GBS Elektronik Identify (*.spe)|*.spe|Fichier de spectre ANSI 42_42 (*.xml)|*.xml||",
        "GBS Elektronik Identify スペクトル ファイル (*.spe)|*.spe|ANSI 42_42 スペクトル ファイル (*.xml)|*.xml||",
    ),
    177: ("Просмотр спектра", "Spektrumansicht", "Affichage du spectre", "スペクトル表示"),
    178: ("Настройки прибора", "Geräteeinstellungen", "Paramètres de l'appareil", "機器の設定"),
    179: (
        "ОШИБКА! История не удалена из прибора! Проверьте подключение прибора и повторите.",
        "FEHLER! Der Verlauf wurde nicht aus dem Gerät gelöscht! Prüfen Sie die Verbindung zum Gerät und "
        "wiederholen Sie den Vorgang.",
        "ERREUR ! L'historique n'a pas été supprimé de l'appareil ! Vérifiez la connexion de l'appareil et "
        "recommencez.",
        "エラー: 機器から履歴を削除できませんでした。機器の接続を確認して、やり直してください。",
    ),
    180: (
        "ОШИБКА! Заводские настройки не восстановлены! Проверьте подключение прибора и повторите операцию.",
        "FEHLER! Die Werkseinstellungen wurden nicht wiederhergestellt! Prüfen Sie die Verbindung zum Gerät "
        "und wiederholen Sie den Vorgang.",
        "ERREUR ! Les paramètres d'usine n'ont pas été restaurés ! Vérifiez la connexion de l'appareil et "
        "recommencez l'opération.",
        "エラー: 工場出荷時の設定を復元できませんでした。機器の接続を確認して、操作をやり直してください。",
    ),
    # Names the Instrument Settings command (32782) as each pack translates it.
    181: (
        "ИНФОРМАЦИЯ! Заводские настройки успешно восстановлены! Подробнее см. меню «Настройки прибора».",
        "INFORMATION! Die Werkseinstellungen wurden erfolgreich wiederhergestellt! Weitere Informationen "
        "finden Sie im Menü „Geräteeinstellungen“.",
        "INFORMATION ! Les paramètres d'usine ont été restaurés ! Pour plus d'informations, voir le menu "
        "« Paramètres de l'appareil ».",
        "情報: 工場出荷時の設定を復元しました。詳しくは [機器の設定] メニューを参照してください。",
    ),
    182: ("Настройки программы", "Programmeinstellungen", "Paramètres du programme", "プログラムの設定"),
    183: ("Калибровка ПШПВ:\r\n", "FWHM-Kalibrierung:\r\n", "Étalonnage LMH :\r\n", "FWHM 校正:\r\n"),
    184: (
        "\t\t\t\tЭнергия =  %.2f кэВ\tПШПВ = %.2f кэВ\r\n",
        "\t\t\t\tEnergie =  %.2f keV\tFWHM = %.2f keV\r\n",
        "\t\t\t\tÉnergie =  %.2f keV\tLMH = %.2f keV\r\n",
        "\t\t\t\tエネルギー =  %.2f keV\tFWHM = %.2f keV\r\n",
    ),
    # Words written into the instrument's settings files and compared with the values read from
    # them (language, check boxes, dose-rate unit): the instrument understands only these.
    185: (KEEP, KEEP, KEEP, KEEP),
    186: (KEEP, KEEP, KEEP, KEEP),
    187: (KEEP, KEEP, KEEP, KEEP),
    188: (KEEP, KEEP, KEEP, KEEP),
    189: (KEEP, KEEP, KEEP, KEEP),
    190: (KEEP, KEEP, KEEP, KEEP),
    192: (
        "ВНИМАНИЕ! Необходимо перезапустить прибор.",
        "WARNUNG! Das Gerät muss neu gestartet werden.",
        "AVERTISSEMENT ! Il est nécessaire de redémarrer l'appareil.",
        "警告: 機器を再起動する必要があります。",
    ),
    193: (
        "ОШИБКА! Неверный адрес!",
        "FEHLER! Die Adresse ist ungültig!",
        "ERREUR ! L'adresse est incorrecte !",
        "エラー: アドレスが正しくありません。",
    ),
    194: (
        "ОШИБКА! Неверный пароль!",
        "FEHLER! Das Passwort ist falsch!",
        "ERREUR ! Le mot de passe est incorrect !",
        "エラー: パスワードが正しくありません。",
    ),
    195: (
        "ОШИБКА! Неверное значение интервала таймера!",
        "FEHLER! Der Wert des Timerintervalls ist ungültig!",
        "ERREUR ! La valeur de l'intervalle de temporisation est incorrecte !",
        "エラー: タイマー間隔の値が正しくありません。",
    ),
    196: (
        "Соединение с веб-сервером успешно установлено!",
        "Die Verbindung zum Webserver wurde erfolgreich hergestellt!",
        "Connexion au serveur Web réussie !",
        "Web サーバーに正常に接続しました。",
    ),
    197: (
        "ОШИБКА! Не удалось инициализировать службу ZENET! Проверьте настройки ZENET.",
        "FEHLER! Der ZENET-Dienst kann nicht initialisiert werden! Prüfen Sie die ZENET-Einstellungen.",
        "ERREUR ! Impossible d'initialiser le service ZENET ! Vérifiez les paramètres ZENET.",
        "エラー: ZENET サービスを初期化できません。ZENET の設定を確認してください。",
    ),
    # DER: dose equivalent rate (Russian МЭД, German ODL, French DED).
    198: ("Второй порог МЭД", "Zweiter ODL-Schwellenwert", "Deuxième seuil de DED", "線量率 第 2 しきい値"),
    199: ("Первый порог МЭД", "Erster ODL-Schwellenwert", "Premier seuil de DED", "線量率 第 1 しきい値"),
    # Name of the network reporting service.
    200: (KEEP, KEEP, KEEP, KEEP),
    201: ("ВКЛ", "EIN", "ACTIVÉ", "オン"),
    202: ("ВЫКЛ", "AUS", "DÉSACTIVÉ", "オフ"),
    203: ("Ошибка флэш-памяти", "Fehler im Flash-Speicher", "Erreur de mémoire flash", "フラッシュ メモリ エラー"),
    204: ("Ошибка детектора CsI", "Fehler des CsI-Detektors", "Erreur du détecteur CsI", "CsI 検出器エラー"),
    205: ("Ошибка ГМ-детектора", "Fehler des GM-Detektors", "Erreur du détecteur GM", "GM 検出器エラー"),
    206: (
        "Ошибка нейтронного детектора",
        "Fehler des Neutronendetektors",
        "Erreur du détecteur de neutrons",
        "中性子検出器エラー",
    ),
    # %1 is the unit (113, 116 or 119).
    207: (
        "Скорость счёта, %1:\t\t%2\r\n",
        "Zählrate, %1:\t\t%2\r\n",
        "Taux de comptage, %1 :\t\t%2\r\n",
        "計数率 (%1):\t\t%2\r\n",
    ),
    208: (
        "Мощность дозы, %1:\t\t%2\r\n",
        "Dosisleistung, %1:\t\t%2\r\n",
        "Débit de dose, %1 :\t\t%2\r\n",
        "線量率 (%1):\t\t%2\r\n",
    ),
    209: (
        "Температура, °C:\t\t%1\r\n",
        "Temperatur, °C:\t\t%1\r\n",
        "Température, °C :\t\t%1\r\n",
        "温度 (°C):\t\t%1\r\n",
    ),
    210: ("Батарея разряжена", "Batterie schwach", "Batterie faible", "バッテリー残量低下"),
    211: (
        "ВНИМАНИЕ! Текущий спектр будет удалён. Это действие необратимо. Продолжить?",
        "WARNUNG! Das aktuelle Spektrum wird gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden. "
        "Möchten Sie fortfahren?",
        "AVERTISSEMENT ! Le spectre actuel va être supprimé. Cette action est irréversible. "
        "Voulez-vous continuer ?",
        "警告: 現在のスペクトルが削除されます。この操作は元に戻せません。続行しますか?",
    ),
    # Data source list: the setting stores the entry's index, not its text.
    212: ("Гамма+ГМ", "Gamma+GM", "Gamma+GM", "ガンマ線+GM"),
    213: ("Гамма", "Gamma", "Gamma", "ガンマ線"),
    214: ("ГМ", "GM", "GM", "GM"),
    215: ("нет", "keine", "aucun", "なし"),
    # Material word written into SETTINGS.XML when no material is chosen.
    216: (KEEP, KEEP, KEEP, KEEP),
    217: (
        "ОШИБКА! Не удалось запустить редактор библиотеки нуклидов!",
        "FEHLER! Der Nuklidbibliothek-Editor kann nicht gestartet werden!",
        "ERREUR ! Impossible de démarrer l'éditeur de la bibliothèque de nucléides !",
        "エラー: 核種ライブラリ エディターを起動できません。",
    ),
    218: (
        "ОШИБКА! Не удалось сохранить файл библиотеки нуклидов!",
        "FEHLER! Die Nuklidbibliotheksdatei kann nicht gespeichert werden!",
        "ERREUR ! Impossible d'enregistrer le fichier de la bibliothèque de nucléides !",
        "エラー: 核種ライブラリ ファイルを保存できません。",
    ),
    # Overload mark, as the instrument's own display shows it.
    219: (KEEP, KEEP, KEEP, KEEP),
    220: (KEEP, KEEP, KEEP, KEEP),
    221: (KEEP, KEEP, KEEP, KEEP),
    222: (KEEP, KEEP, KEEP, KEEP),
    223: ("Немецкий", "Deutsch", "Allemand", "ドイツ語"),
    224: ("Французский", "Französisch", "Français", "フランス語"),
    225: ("Японский", "Japanisch", "Japonais", "日本語"),
    232: ("%1 записан.", "%1 wurde geschrieben.", "%1 a été écrit.", "%1 を書き込みました。"),
    233: ("%1 не записан.", "%1 wurde nicht geschrieben.", "%1 n'a pas été écrit.", "%1 は書き込まれていません。"),
    234: (
        "ВНИМАНИЕ! Настройки прибора были изменены другой программой, пока они были открыты здесь (%1). "
        "Ничего не записано. Прочитать настройки заново? Ваши изменения будут показаны снова там, где "
        "параметр ещё существует.",
        "WARNUNG! Die Geräteeinstellungen wurden außerhalb dieses Programms geändert, während sie hier "
        "geöffnet waren (%1). Es wurde nichts geschrieben. Möchten Sie die Einstellungen neu lesen? Ihre "
        "Änderungen werden wieder angezeigt, wo die Einstellung noch vorhanden ist.",
        "ATTENTION ! Les paramètres de l'appareil ont été modifiés en dehors de ce programme pendant qu'ils "
        "étaient ouverts ici (%1). Rien n'a été écrit. Voulez-vous relire les paramètres ? Vos modifications "
        "seront de nouveau affichées là où le paramètre existe encore.",
        "警告: ここで開いている間に、機器の設定がこのプログラム以外で変更されました (%1)。何も書き込まれて"
        "いません。設定を読み直しますか? 変更内容は、その設定がまだ存在する箇所に再び表示されます。",
    ),
    315: ("Дополнительная информация", "Zusatzinformationen", "Informations supplémentaires", "追加情報"),
    319: ("Фильтр истории", "Verlaufsfilter", "Filtre de l'historique", "履歴フィルター"),
    320: ("Новый пароль", "Neues Passwort", "Nouveau mot de passe", "新しいパスワード"),
    321: ("Общие", "Allgemein", "Général", "全般"),
    322: ("Пароль", "Passwort", "Mot de passe", "パスワード"),
    323: ("Общие", "Allgemein", "Général", "全般"),
    324: ("Тайм-ауты", "Zeitlimits", "Délais", "タイムアウト"),
    325: ("История", "Verlauf", "Historique", "履歴"),
    326: ("Питание", "Stromversorgung", "Alimentation", "電源"),
    327: ("Измерение", "Messung", "Mesure", "測定"),
    328: ("Детектор CsI", "CsI-Detektor", "Détecteur CsI", "CsI 検出器"),
    329: ("Идентификация", "Identifikation", "Identification", "核種同定"),
    333: ("Просмотр спектра", "Spektrumansicht", "Affichage du spectre", "スペクトル表示"),
    339: ("Измерение в реальном времени", "Online-Messung", "Mesure en ligne", "オンライン測定"),
    340: ("Измерение в реальном времени", "Online-Messung", "Mesure en ligne", "オンライン測定"),
    342: ("Детектор CsI (техн.)", "CsI-Detektor (Technik)", "Détecteur CsI (technique)", "CsI 検出器 (技術)"),
    343: ("Детектор CsI: пороги", "CsI-Detektor: Schwellen", "Détecteur CsI : seuils", "CsI 検出器 しきい値"),
    344: (
        "Детектор CsI: коэффициенты МЭД",
        "CsI-Detektor: ODL-Koeffizienten",
        "Détecteur CsI : coefficients DED",
        "CsI 検出器 線量率係数",
    ),
    346: (
        "Детектор CsI: автокалибровка",
        "CsI-Detektor: Autokalibrierung",
        "Détecteur CsI : étalonnage automatique",
        "CsI 検出器 自動校正",
    ),
    347: ("Детектор ГМ", "GM-Detektor", "Détecteur GM", "GM 検出器"),
    348: ("Нейтронный детектор", "Neutronendetektor", "Détecteur de neutrons", "中性子検出器"),
    349: (KEEP, KEEP, KEEP, KEEP),
    # Commands: "status tip\ntool tip", or the menu text alone.
    32772: (
        "Открыть выбранный файл дополнительной информации (спектр, звук или изображение)\n"
        "Открыть дополнительную информацию",
        "Ausgewählte Zusatzinformationsdatei öffnen (Spektrum, Ton oder Bild)\nZusatzinformationen öffnen",
        "Ouvrir le fichier d'informations supplémentaires sélectionné (spectre, son ou image)\n"
        "Ouvrir les informations supplémentaires",
        "選択した追加情報ファイル (スペクトル、音声、画像) を開きます\n追加情報を開く",
    ),
    32776: ("Данные GPS", "GPS-Info", "Infos GPS", "GPS 情報"),
    32778: ("Фильтр", "Filter", "Filtre", "フィルター"),
    32780: ("Настройки программы", "Programmeinstellungen", "Paramètres du programme", "プログラムの設定"),
    32782: ("Настройки прибора", "Geräteeinstellungen", "Paramètres de l'appareil", "機器の設定"),
    32783: ("Сохранить как...", "Speichern unter...", "Enregistrer sous...", "名前を付けて保存..."),
    32785: ("Печать", "Drucken", "Imprimer", "印刷"),
    32786: (
        "Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||",
        "Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*||",
        "Fichier texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*||",
        "テキスト ファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*||",
    ),
    32787: ("Измерение в реальном времени", "Online-Messung", "Mesure en ligne", "オンライン測定"),
    32788: ("Очистить историю", "Verlauf löschen", "Effacer l'historique", "履歴の消去"),
    32789: (
        "Файл спектра ANSI 42_42 (*.xml)|*.xml||",
        "ANSI 42_42-Spektrumdatei (*.xml)|*.xml||",
        "Fichier de spectre ANSI 42_42 (*.xml)|*.xml||",
        "ANSI 42_42 スペクトル ファイル (*.xml)|*.xml||",
    ),
    32790: (
        "ОШИБКА! Не удалось открыть выбранный файл спектра. Неверный формат файла.",
        "FEHLER! Die ausgewählte Spektrumdatei kann nicht geöffnet werden. Das Dateiformat ist ungültig.",
        "ERREUR ! Impossible d'ouvrir le fichier de spectre sélectionné. Le format du fichier est incorrect.",
        "エラー: 選択したスペクトル ファイルを開けません。ファイル形式が正しくありません。",
    ),
    # Instrument mode texts: two blanks after the word for "mode", as in the English texts.
    32791: ("РЕЖИМ  ТЕСТ", "MODUS  TEST", "MODE  TEST", "モード  テスト"),
    32792: ("РЕЖИМ  КАЛИБРОВКА", "MODUS  KALIBRIERUNG", "MODE  ÉTALONNAGE", "モード  校正"),
    32793: ("РЕЖИМ  ПОИСК", "MODUS  SUCHE", "MODE  RECHERCHE", "モード  サーチ"),
    32794: (
        "РЕЖИМ  НАКОПЛЕНИЕ СПЕКТРА",
        "MODUS  SPEKTRUMAUFNAHME",
        "MODE  ACCUMULATION DU SPECTRE",
        "モード  スペクトル積算",
    ),
    32795: ("РЕЖИМ  ТРЕВОГА", "MODUS  ALARM", "MODE  ALARME", "モード  アラーム"),
    32796: ("РЕЖИМ  ОШИБКА", "MODUS  FEHLER", "MODE  ERREUR", "モード  エラー"),
    32798: ("Выход", "Beenden", "Quitter", "終了"),
    32799: ("Сохранить как", "Speichern unter", "Enregistrer sous", "名前を付けて保存"),
    32800: ("Линейная / логарифмическая", "Linear / Logarithmisch", "Linéaire / logarithmique", "リニア / 対数"),
    32801: ("Канал / энергия", "Kanal / Energie", "Canal / énergie", "チャンネル / エネルギー"),
    32802: (
        "Увеличить спектр относительно положения маркера\nУвеличить",
        "Spektrum um die Markerposition vergrößern\nVergrößern",
        "Agrandir le spectre autour de la position du marqueur\nAgrandir",
        "マーカー位置を基準にスペクトルを拡大します\n拡大",
    ),
    32803: ("Уменьшить", "Verkleinern", "Réduire", "縮小"),
    32804: ("Сброс", "Zurücksetzen", "Réinitialiser", "リセット"),
    32805: ("Прокрутить влево", "Nach links blättern", "Défiler à gauche", "左へスクロール"),
    32806: ("Прокрутить вправо", "Nach rechts blättern", "Défiler à droite", "右へスクロール"),
    32808: ("Открыть", "Öffnen", "Ouvrir", "開く"),
    32809: ("Просмотр спектра", "Spektrum anzeigen", "Afficher le spectre", "スペクトルの表示"),
    32821: ("Удалить", "Löschen", "Supprimer", "削除"),
    32824: (
        "Редактировать библиотеку нуклидов",
        "Nuklidbibliothek bearbeiten",
        "Modifier la bibliothèque de nucléides",
        "核種ライブラリの編集",
    ),
    # Product name; also the name under which the window state is kept.
    57344: (KEEP, KEEP, KEEP, KEEP),
    57664: ("О программе...", "Info...", "À propos...", "バージョン情報..."),
    57665: ("В&ыход", "&Beenden", "&Quitter", "終了(&X)"),
}


# Texts the windows give through tr() and QT_TR_NOOP/QT_TRANSLATE_NOOP, keyed by (context, English
# text) as lupdate finds them in src/:
#     (context, English): (Russian, German, French, Japanese)
# A text with "%n" has its plural forms as a tuple per language: Russian three (one, few, many),
# German and French two (one, other), Japanese one. KEEP as above.
WINDOW_TEXTS = {
    # Detector CsI autocalibration page. The AutoCal* labels are the instrument's own parameter
    # names, as its documentation and display spell them.
    ("CDevSetAutoCalCsI", "Enable Autocalibration"): (
        "Включить автокалибровку",
        "Autokalibrierung aktivieren",
        "Activer l'étalonnage automatique",
        "自動校正を有効にする",
    ),
    ("CDevSetAutoCalCsI", "AutoCalSigma:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetAutoCalCsI", "AutoCalUp:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetAutoCalCsI", "AutoCalDown:"): (KEEP, KEEP, KEEP, KEEP),
    # Detector CsI page.
    ("CDevSetCsI", "Temperature:"): ("Температура:", "Temperatur:", "Température :", "温度:"),
    ("CDevSetCsI", "First Point:"): ("Первая точка:", "Erster Punkt:", "Premier point :", "第 1 点:"),
    ("CDevSetCsI", "Second Point:"): ("Вторая точка:", "Zweiter Punkt:", "Deuxième point :", "第 2 点:"),
    ("CDevSetCsI", "Energy Autocalibration:"): (
        "Автокалибровка по энергии:",
        "Energie-Autokalibrierung:",
        "Étalonnage automatique en énergie :",
        "エネルギー自動校正:",
    ),
    ("CDevSetCsI", "Serial Number:"): ("Заводской номер:", "Seriennummer:", "Numéro de série :", "製造番号:"),
    ("CDevSetCsI", "Coefficient N:"): ("Коэффициент N:", "Koeffizient N:", "Coefficient N :", "係数 N:"),
    ("CDevSetCsI", "FWHM1, keV:"): ("ПШПВ1, кэВ:", "Halbwertsbreite 1, keV:", "LMH1, keV :", "半値幅 FWHM1 (keV):"),
    ("CDevSetCsI", "Energy1, keV:"): ("Энергия1, кэВ:", "Energie 1, keV:", "Énergie 1, keV :", "エネルギー 1 (keV):"),
    ("CDevSetCsI", "FWHM2, keV:"): ("ПШПВ2, кэВ:", "Halbwertsbreite 2, keV:", "LMH2, keV :", "半値幅 FWHM2 (keV):"),
    ("CDevSetCsI", "Energy2, keV:"): ("Энергия2, кэВ:", "Energie 2, keV:", "Énergie 2, keV :", "エネルギー 2 (keV):"),
    ("CDevSetCsI", "Coefficient A:"): ("Коэффициент A:", "Koeffizient A:", "Coefficient A :", "係数 A:"),
    ("CDevSetCsI", "Coefficient B:"): ("Коэффициент B:", "Koeffizient B:", "Coefficient B :", "係数 B:"),
    ("CDevSetCsI", "dFWHM:"): ("dПШПВ:", "dHalbwertsbreite:", "dLMH :", "dFWHM (半値幅):"),
    ("CDevSetCsI", "Coefficient K1:"): ("Коэффициент K1:", "Koeffizient K1:", "Coefficient K1 :", "係数 K1:"),
    ("CDevSetCsI", "Coefficient K2:"): ("Коэффициент K2:", "Koeffizient K2:", "Coefficient K2 :", "係数 K2:"),
    ("CDevSetCsI", "Source:"): ("Источник:", "Quelle:", "Source :", "線源:"),
    ("CDevSetCsI", "Start channel:"): ("Начальный канал:", "Anfangskanal:", "Canal de début :", "開始チャンネル:"),
    ("CDevSetCsI", "End channel:"): ("Конечный канал:", "Endkanal:", "Canal de fin :", "終了チャンネル:"),
    ("CDevSetCsI", "Energy, keV:"): ("Энергия, кэВ:", "Energie, keV:", "Énergie, keV :", "エネルギー (keV):"),
    # Detector CsI dose-rate coefficients page.
    ("CDevSetDERCoeffCsI", "DER Coefficient:"): (
        "Коэффициент МЭД:",
        "ODL-Koeffizient:",
        "Coefficient DED :",
        "線量率係数:",
    ),
    ("CDevSetDERCoeffCsI", "Value:"): ("Значение:", "Wert:", "Valeur :", "値:"),
    # Detector GM page: the counter's parameter names, as the instrument spells them.
    ("CDevSetGM", "arg_A"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetGM", "arg_C"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetGM", "HV"): ("ВН", "HS", "HT", "高電圧"),
    ("CDevSetGM", "delta"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetGM", "xDER"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetGM", "xAlfa"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetGM", "xBeta"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetGM", "datasource:"): ("Источник данных:", "Datenquelle:", "Source de données :", "データ ソース:"),
    # User page General.
    ("CDevSetGeneral", "Alarm:"): ("Тревога:", "Alarm:", "Alarme :", "アラーム:"),
    ("CDevSetGeneral", "Instrument Information:"): (
        "Сведения о приборе:",
        "Geräteinformationen:",
        "Informations sur l'appareil :",
        "機器情報:",
    ),
    ("CDevSetGeneral", "Owner:"): ("Владелец:", "Besitzer:", "Propriétaire :", "所有者:"),
    ("CDevSetGeneral", "Language:"): ("Язык:", "Sprache:", "Langue :", "言語:"),
    ("CDevSetGeneral", "Volume:"): ("Громкость:", "Lautstärke:", "Volume :", "音量:"),
    ("CDevSetGeneral", "System Volume (0 - off):"): (
        "Громкость системы (0 - выкл.):",
        "Systemlautstärke (0 - aus):",
        "Volume du système (0 - désactivé) :",
        "システム音量 (0 - オフ):",
    ),
    ("CDevSetGeneral", "Audio"): ("Звук", "Ton", "Son", "音声"),
    ("CDevSetGeneral", "Vibro"): ("Вибрация", "Vibration", "Vibreur", "バイブレーション"),
    ("CDevSetGeneral", "Visual"): ("Индикация", "Optisch", "Visuelle", "表示"),
    # User page History.
    ("CDevSetHistory", "History Interval, sec.:"): (
        "Интервал записи истории, с:",
        "Verlaufsintervall, s:",
        "Intervalle de l'historique, s :",
        "履歴の記録間隔 (秒):",
    ),
    ("CDevSetHistory", "Cyclic History:"): (
        "Циклическая история:",
        "Zyklischer Verlauf:",
        "Historique circulaire :",
        "履歴の循環記録:",
    ),
    ("CDevSetHistory", "Synchronize Date && Time"): (
        "Синхронизировать дату и время",
        "Datum und Uhrzeit synchronisieren",
        "Synchroniser la date et l'heure",
        "日付と時刻を同期する",
    ),
    # User page Identify.
    ("CDevSetIdentify", "Absorber:"): ("Поглотитель:", "Absorber:", "Absorbant :", "吸収体:"),
    ("CDevSetIdentify", "Matrix:"): ("Матрица:", "Matrix:", "Matrice :", "マトリックス:"),
    ("CDevSetIdentify", "Thickness, mm:"): ("Толщина, мм:", "Dicke, mm:", "Épaisseur, mm :", "厚さ (mm):"),
    ("CDevSetIdentify", "Material:"): ("Материал:", "Material:", "Matériau :", "材質:"),
    ("CDevSetIdentify", "Isotopes Library:"): (
        "Библиотека изотопов:",
        "Isotopenbibliothek:",
        "Bibliothèque d'isotopes :",
        "同位体ライブラリ:",
    ),
    ("CDevSetIdentify", "Search Sensitivity:"): (
        "Чувствительность поиска:",
        "Suchempfindlichkeit:",
        "Sensibilité de recherche :",
        "サーチ感度:",
    ),
    # User page Measurement.
    ("CDevSetMeasure", "Units:"): ("Единицы:", "Einheiten:", "Unités :", "単位:"),
    ("CDevSetMeasure", "Search In Measurement Mode"): (
        "Поиск в режиме измерения",
        "Suche im Messmodus",
        "Recherche en mode mesure",
        "測定モードでサーチ",
    ),
    # Detector Neutron page.
    ("CDevSetNeutron", "Serial Number:"): ("Заводской номер:", "Seriennummer:", "Numéro de série :", "製造番号:"),
    ("CDevSetNeutron", "Coefficient N:"): ("Коэффициент N:", "Koeffizient N:", "Coefficient N :", "係数 N:"),
    ("CDevSetNeutron", "Calibration Time:"): ("Время калибровки:", "Kalibrierzeit:", "Durée d'étalonnage :", "校正時間:"),
    ("CDevSetNeutron", "Hi Threshold:"): ("Верхний порог:", "Oberer Schwellenwert:", "Seuil haut :", "上限しきい値:"),
    ("CDevSetNeutron", "Lo Threshold:"): ("Нижний порог:", "Unterer Schwellenwert:", "Seuil bas :", "下限しきい値:"),
    ("CDevSetNeutron", "Hi Level:"): ("Верхний уровень:", "Oberer Pegel:", "Niveau haut :", "上限レベル:"),
    ("CDevSetNeutron", "Lo Level:"): ("Нижний уровень:", "Unterer Pegel:", "Niveau bas :", "下限レベル:"),
    # User page Power.
    ("CDevSetPower", "Battery Type:"): ("Тип батареи:", "Batterietyp:", "Type de batterie :", "バッテリーの種類:"),
    ("CDevSetPower", "Brightness:"): ("Яркость:", "Helligkeit:", "Luminosité :", "明るさ:"),
    ("CDevSetPower", "Contrast:"): ("Контрастность:", "Kontrast:", "Contraste :", "コントラスト:"),
    ("CDevSetPower", "Battery Charge:"): ("Заряд батареи:", "Batterieladung:", "Charge de la batterie :", "バッテリー残量:"),
    # Detector CsI technological page. L1, L2, K_*, NegSpikeThres and AutoCal* are the
    # instrument's own parameter names.
    ("CDevSetTechnoCsI", "Maximum Calibration Time, sec:"): (
        "Максимальное время калибровки, с:",
        "Maximale Kalibrierzeit, s:",
        "Durée maximale d'étalonnage, s :",
        "最大校正時間 (秒):",
    ),
    ("CDevSetTechnoCsI", "Minimum Calibration Counts:"): (
        "Минимальное число отсчётов калибровки:",
        "Minimale Impulszahl der Kalibrierung:",
        "Nombre minimal de coups d'étalonnage :",
        "校正の最小カウント数:",
    ),
    ("CDevSetTechnoCsI", "Am241 Hi Threshold:"): (
        "Верхний порог Am241:",
        "Oberer Schwellenwert Am241:",
        "Seuil haut Am241 :",
        "Am241 上限しきい値:",
    ),
    ("CDevSetTechnoCsI", "Cs137 Lo Threshold:"): (
        "Нижний порог Cs137:",
        "Unterer Schwellenwert Cs137:",
        "Seuil bas Cs137 :",
        "Cs137 下限しきい値:",
    ),
    ("CDevSetTechnoCsI", "Cs137 Hi Threshold:"): (
        "Верхний порог Cs137:",
        "Oberer Schwellenwert Cs137:",
        "Seuil haut Cs137 :",
        "Cs137 上限しきい値:",
    ),
    ("CDevSetTechnoCsI", "Co60 Lo Threshold:"): (
        "Нижний порог Co60:",
        "Unterer Schwellenwert Co60:",
        "Seuil bas Co60 :",
        "Co60 下限しきい値:",
    ),
    ("CDevSetTechnoCsI", "Co60 Hi Threshold:"): (
        "Верхний порог Co60:",
        "Oberer Schwellenwert Co60:",
        "Seuil haut Co60 :",
        "Co60 上限しきい値:",
    ),
    ("CDevSetTechnoCsI", "FAP Coefficient:"): ("Коэффициент FAP:", "FAP-Koeffizient:", "Coefficient FAP :", "FAP 係数:"),
    ("CDevSetTechnoCsI", "Init Threshold:"): (
        "Начальный порог:",
        "Anfangsschwellenwert:",
        "Seuil initial :",
        "初期しきい値:",
    ),
    ("CDevSetTechnoCsI", "Shutdown Timeout, sec:"): (
        "Тайм-аут выключения, с:",
        "Abschaltzeit, s:",
        "Délai d'arrêt, s :",
        "シャットダウン タイムアウト (秒):",
    ),
    ("CDevSetTechnoCsI", "L1"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "L2"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "Shift"): ("Сдвиг", "Verschiebung", "Décalage", "シフト"),
    ("CDevSetTechnoCsI", "K_Am241"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "K_Co60"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "K_Temp"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "NegSpikeThres:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "AutoCalMin1:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "AutoCalMax1:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "AutoCalEner1:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "AutoCalMin2:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "AutoCalMax2:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "AutoCalEner2:"): (KEEP, KEEP, KEEP, KEEP),
    ("CDevSetTechnoCsI", "AutoCalFWHMcoef:"): (KEEP, KEEP, KEEP, KEEP),
    # Detector CsI thresholds page.
    ("CDevSetThresholdsCsI", "Threshold:"): ("Порог:", "Schwellenwert:", "Seuil :", "しきい値:"),
    ("CDevSetThresholdsCsI", "Value:"): ("Значение:", "Wert:", "Valeur :", "値:"),
    # User page Timeouts.
    ("CDevSetTimeouts", "Backlight  Timeout, sec. (0 - none):"): (
        "Тайм-аут подсветки, с (0 - нет):",
        "Zeitlimit der Hintergrundbeleuchtung, s (0 - keins):",
        "Délai du rétroéclairage, s (0 - aucun) :",
        "バックライト タイムアウト (秒、0 - なし):",
    ),
    ("CDevSetTimeouts", "Menu Timeout, sec (0 - none):"): (
        "Тайм-аут меню, с (0 - нет):",
        "Zeitlimit des Menüs, s (0 - keins):",
        "Délai du menu, s (0 - aucun) :",
        "メニュー タイムアウト (秒、0 - なし):",
    ),
    ("CDevSetTimeouts", "Sound Label Timeout, sec (0 - none):"): (
        "Тайм-аут звуковой метки, с (0 - нет):",
        "Zeitlimit der Tonmarke, s (0 - keins):",
        "Délai de l'étiquette sonore, s (0 - aucun) :",
        "音声ラベル タイムアウト (秒、0 - なし):",
    ),
    ("CDevSetTimeouts", "Start Identify Timeout, sec (0 - none):"): (
        "Задержка начала идентификации, с (0 - нет):",
        "Verzögerung bis zur Identifikation, s (0 - keine):",
        "Délai avant identification, s (0 - aucun) :",
        "核種同定開始タイムアウト (秒、0 - なし):",
    ),
    ("CDevSetTimeouts", "Max. Identify Time, min (0 - none):"): (
        "Макс. время идентификации, мин (0 - нет):",
        "Max. Identifikationszeit, min (0 - keine):",
        "Durée max. d'identification, min (0 - aucune) :",
        "最大核種同定時間 (分、0 - なし):",
    ),
    ("CDevSetTimeouts", "On Battery:"): ("От батареи:", "Im Batteriebetrieb:", "Sur batterie :", "バッテリー駆動時:"),
    ("CDevSetTimeouts", "On External Power:"): (
        "От внешнего питания:",
        "Bei externer Stromversorgung:",
        "Sur alimentation externe :",
        "外部電源時:",
    ),
    # Faults of a nuclides library, shown by the library editor and kr3950ctl nuclides. %1 before a
    # colon is the place of the fault ("library ansi, nuclide 3" and the like).
    ("NuclideLibrary", "%1: %2 lines; a nuclide has 1 to %3"): (
        "%1: линий: %2; у нуклида от 1 до %3 линий",
        "%1: %2 Linien; ein Nuklid hat 1 bis %3",
        "%1 : %2 raies ; un nucléide en a de 1 à %3",
        "%1: 線の数が %2 です。核種の線は 1 から %3 までです",
    ),
    ("NuclideLibrary", '%1: energy "%2" is not a number from 10 to 3000 keV with at most two decimals'): (
        '%1: энергия "%2" не является числом от 10 до 3000 кэВ с не более чем двумя знаками после запятой',
        '%1: Energie "%2" ist keine Zahl von 10 bis 3000 keV mit höchstens zwei Nachkommastellen',
        "%1 : l'énergie \"%2\" n'est pas un nombre de 10 à 3000 keV avec au plus deux décimales",
        '%1: エネルギー "%2" は小数点以下 2 桁までの 10 から 3000 keV の数値ではありません',
    ),
    ("NuclideLibrary", "%1: energy %2 keV appears twice"): (
        "%1: энергия %2 кэВ встречается дважды",
        "%1: Energie %2 keV kommt zweimal vor",
        "%1 : l'énergie %2 keV apparaît deux fois",
        "%1: エネルギー %2 keV が重複しています",
    ),
    ("NuclideLibrary", '%1: intensity "%2" is not a number above 0 and at most 200 with at most five decimals'): (
        '%1: интенсивность "%2" не является числом больше 0 и не более 200 с не более чем пятью знаками после '
        "запятой",
        '%1: Intensität "%2" ist keine Zahl über 0 und höchstens 200 mit höchstens fünf Nachkommastellen',
        "%1 : l'intensité \"%2\" n'est pas un nombre supérieur à 0 et au plus 200 avec au plus cinq décimales",
        '%1: 強度 "%2" は小数点以下 5 桁までの 0 より大きく 200 以下の数値ではありません',
    ),
    ("NuclideLibrary", "library %1 holds %2 nuclides; at most %3 fit"): (
        "библиотека %1 содержит нуклидов: %2; допускается не более %3",
        "Bibliothek %1 enthält %2 Nuklide; höchstens %3 sind möglich",
        "la bibliothèque %1 contient %2 nucléides ; %3 au plus sont possibles",
        "ライブラリ %1 の核種は %2 個です。最大 %3 個までです",
    ),
    ("NuclideLibrary", '%1: nuclide name "%2" is not 1 to 16 letters, digits or "-"'): (
        '%1: имя нуклида "%2" не состоит из 1-16 букв, цифр или "-"',
        '%1: Nuklidname "%2" besteht nicht aus 1 bis 16 Buchstaben, Ziffern oder "-"',
        '%1 : le nom de nucléide "%2" ne compte pas de 1 à 16 lettres, chiffres ou "-"',
        '%1: 核種名 "%2" が 1 から 16 文字の英字、数字、"-" ではありません',
    ),
    ("NuclideLibrary", "%1: nuclide %2 repeats %3"): (
        "%1: нуклид %2 повторяет %3",
        "%1: Nuklid %2 wiederholt %3",
        "%1 : le nucléide %2 répète %3",
        "%1: 核種 %2 は %3 と重複しています",
    ),
    ("NuclideLibrary", '%1: type "%2" is not Industrial, Medical, NORM or SNM'): (
        '%1: тип "%2" не является Industrial, Medical, NORM или SNM',
        '%1: Typ "%2" ist nicht Industrial, Medical, NORM oder SNM',
        "%1 : le type \"%2\" n'est ni Industrial, ni Medical, ni NORM, ni SNM",
        '%1: 種類 "%2" は Industrial、Medical、NORM、SNM のいずれでもありません',
    ),
    ("NuclideLibrary", "%1: the half-life is not at most 32 printable characters"): (
        "%1: период полураспада длиннее 32 печатных символов или содержит непечатные",
        "%1: die Halbwertszeit hat nicht höchstens 32 druckbare Zeichen",
        "%1 : la période ne compte pas au plus 32 caractères imprimables",
        "%1: 半減期が 32 文字以内の印刷可能な文字ではありません",
    ),
    ("NuclideLibrary", 'library name "%1" is not ansi, test or user'): (
        'имя библиотеки "%1" не является ansi, test или user',
        'Bibliotheksname "%1" ist nicht ansi, test oder user',
        "le nom de bibliothèque \"%1\" n'est ni ansi, ni test, ni user",
        'ライブラリ名 "%1" は ansi、test、user のいずれでもありません',
    ),
    ("NuclideLibrary", "library %1 appears more than once"): (
        "библиотека %1 встречается более одного раза",
        "Bibliothek %1 kommt mehr als einmal vor",
        "la bibliothèque %1 apparaît plus d'une fois",
        "ライブラリ %1 が複数回あります",
    ),
    ("NuclideLibrary", "text is not allowed in <%1>"): (
        "текст в <%1> не допускается",
        "Text ist in <%1> nicht erlaubt",
        "le texte n'est pas autorisé dans <%1>",
        "<%1> 内にテキストは使用できません",
    ),
    ("NuclideLibrary", "a document type declaration is not allowed"): (
        "объявление типа документа не допускается",
        "eine Dokumenttypdeklaration ist nicht erlaubt",
        "une déclaration de type de document n'est pas autorisée",
        "文書型宣言は使用できません",
    ),
    ("NuclideLibrary", "processing instruction <?%1?> is not allowed"): (
        "инструкция обработки <?%1?> не допускается",
        "Verarbeitungsanweisung <?%1?> ist nicht erlaubt",
        "l'instruction de traitement <?%1?> n'est pas autorisée",
        "処理命令 <?%1?> は使用できません",
    ),
    ("NuclideLibrary", "entity &%1; is not allowed"): (
        "сущность &%1; не допускается",
        "Entität &%1; ist nicht erlaubt",
        "l'entité &%1; n'est pas autorisée",
        "エンティティ &%1; は使用できません",
    ),
    ("NuclideLibrary", "unknown element <%1>"): (
        "неизвестный элемент <%1>",
        "unbekanntes Element <%1>",
        "élément inconnu <%1>",
        "不明な要素 <%1>",
    ),
    ("NuclideLibrary", "<%1> cannot be the root element; LIB.XML starts with <NuclidesLibrary>"): (
        "<%1> не может быть корневым элементом; LIB.XML начинается с <NuclidesLibrary>",
        "<%1> kann nicht das Wurzelelement sein; LIB.XML beginnt mit <NuclidesLibrary>",
        "<%1> ne peut pas être l'élément racine ; LIB.XML commence par <NuclidesLibrary>",
        "<%1> はルート要素にできません。LIB.XML は <NuclidesLibrary> で始まります",
    ),
    ("NuclideLibrary", "<%1> cannot stand in <%2>"): (
        "<%1> не может находиться в <%2>",
        "<%1> kann nicht in <%2> stehen",
        "<%1> ne peut pas figurer dans <%2>",
        "<%1> は <%2> 内に置けません",
    ),
    ("NuclideLibrary", "unknown attribute %1 of <%2>"): (
        "неизвестный атрибут %1 элемента <%2>",
        "unbekanntes Attribut %1 von <%2>",
        "attribut inconnu %1 de <%2>",
        "<%2> の不明な属性 %1",
    ),
    ("NuclideLibrary", "<%1> lacks the attribute %2"): (
        "у <%1> нет атрибута %2",
        "<%1> fehlt das Attribut %2",
        "il manque l'attribut %2 à <%1>",
        "<%1> に属性 %2 がありません",
    ),
    ("NuclideLibrary", 'library version "%1" is not supported'): (
        'версия библиотеки "%1" не поддерживается',
        'Bibliotheksversion "%1" wird nicht unterstützt',
        "la version de bibliothèque \"%1\" n'est pas prise en charge",
        'ライブラリ バージョン "%1" はサポートされていません',
    ),
    ("NuclideLibrary", "the file does not exist"): (
        "файл не существует",
        "die Datei existiert nicht",
        "le fichier n'existe pas",
        "ファイルが存在しません",
    ),
    ("NuclideLibrary", "not a file"): ("это не файл", "keine Datei", "ce n'est pas un fichier", "ファイルではありません"),
    ("NuclideLibrary", "the file is larger than 1 MiB"): (
        "файл больше 1 МиБ",
        "die Datei ist größer als 1 MiB",
        "le fichier dépasse 1 Mio",
        "ファイルが 1 MiB を超えています",
    ),
    ("NuclideLibrary", "the file cannot be read"): (
        "файл не удаётся прочитать",
        "die Datei kann nicht gelesen werden",
        "le fichier ne peut pas être lu",
        "ファイルを読み取れません",
    ),
    # The message of a command that the program does not offer yet.
    ("kr3950", "This command is not available yet in this version."): (
        "Эта команда пока недоступна в данной версии.",
        "Dieser Befehl ist in dieser Version noch nicht verfügbar.",
        "Cette commande n'est pas encore disponible dans cette version.",
        "このコマンドは、このバージョンではまだ使用できません。",
    ),
    # History filter dialog: the event classes.
    ("kr3950::CHistoryFilter", "Alarm"): ("Тревоги", "Alarme", "Alarmes", "アラーム"),
    ("kr3950::CHistoryFilter", "Background"): ("Фон", "Untergrund", "Bruit de fond", "バックグラウンド"),
    ("kr3950::CHistoryFilter", "System"): ("Системные", "Systemereignisse", "Système", "システム"),
    ("kr3950::CHistoryFilter", "CPS values"): ("Значения имп/с", "Imp/s-Werte", "Valeurs c/s", "cps 値"),
    ("kr3950::CHistoryFilter", "Show Events:"): (
        "Показывать события:",
        "Ereignisse anzeigen:",
        "Afficher les événements :",
        "表示するイベント:",
    ),
    # Main window: the menu titles (their accelerators differ from each other) and the toolbar.
    ("kr3950::CKR2840MainFrame", "&File"): ("&Файл", "&Datei", "&Fichier", "ファイル(&F)"),
    ("kr3950::CKR2840MainFrame", "&History"): ("&История", "&Verlauf", "&Historique", "履歴(&H)"),
    ("kr3950::CKR2840MainFrame", "&Instrument"): ("&Прибор", "&Gerät", "A&ppareil", "機器(&I)"),
    ("kr3950::CKR2840MainFrame", "H&elp"): ("&Справка", "&Hilfe", "Aid&e", "ヘルプ(&E)"),
    ("kr3950::CKR2840MainFrame", "Standard"): (
        "Стандартная",
        "Standardsymbolleiste",
        "Barre standard",
        "標準",
    ),
    # Main window: the printing and map-export commands of the File menu.
    ("kr3950::CKR2840MainFrame", "Print Preview"): (
        "Предварительный просмотр",
        "Druckvorschau",
        "Aperçu avant impression",
        "印刷プレビュー",
    ),
    ("kr3950::CKR2840MainFrame", "Show the pages of the history table as they will be printed"): (
        "Показать страницы таблицы истории в том виде, в котором они будут напечатаны",
        "Die Seiten der Verlaufstabelle so anzeigen, wie sie gedruckt werden",
        "Afficher les pages du tableau de l'historique telles qu'elles seront imprimées",
        "履歴テーブルを印刷されるとおりのページで表示します",
    ),
    ("kr3950::CKR2840MainFrame", "Export Track..."): (
        "Экспорт трека...",
        "Track exportieren...",
        "Exporter la trace...",
        "トラックのエクスポート...",
    ),
    ("kr3950::CKR2840MainFrame", "Save the located events of the day as a GPX or GeoJSON file for maps"): (
        "Сохранить события дня с координатами в файл GPX или GeoJSON для карт",
        "Die Ereignisse des Tages mit Koordinaten als GPX- oder GeoJSON-Datei für Karten speichern",
        "Enregistrer les événements localisés du jour dans un fichier GPX ou GeoJSON pour les cartes",
        "位置情報のあるその日のイベントを地図用の GPX または GeoJSON ファイルに保存します",
    ),
    # History export, printing and track export.
    ("kr3950::CHistoryOutputCommands", "Saving the history..."): (
        "Сохранение истории...",
        "Verlauf wird gespeichert...",
        "Enregistrement de l'historique...",
        "履歴を保存しています...",
    ),
    ("kr3950::CHistoryOutputCommands", "ERROR! The printer could not start printing."): (
        "ОШИБКА! Принтер не смог начать печать.",
        "FEHLER! Der Drucker konnte den Druck nicht beginnen.",
        "ERREUR ! L'imprimante n'a pas pu commencer l'impression.",
        "エラー: プリンターが印刷を開始できませんでした。",
    ),
    ("kr3950::CHistoryOutputCommands", "GPX Track (*.gpx)"): (
        "Трек GPX (*.gpx)",
        "GPX-Track (*.gpx)",
        "Trace GPX (*.gpx)",
        "GPX トラック (*.gpx)",
    ),
    ("kr3950::CHistoryOutputCommands", "GeoJSON Points (*.geojson)"): (
        "Точки GeoJSON (*.geojson)",
        "GeoJSON-Punkte (*.geojson)",
        "Points GeoJSON (*.geojson)",
        "GeoJSON ポイント (*.geojson)",
    ),
    ("kr3950::CHistoryOutputCommands", "ERROR! Cannot save the track into %1 file!"): (
        "ОШИБКА! Не удалось сохранить трек в файл %1!",
        "FEHLER! Der Track kann nicht in der Datei %1 gespeichert werden!",
        "ERREUR ! Impossible d'enregistrer la trace dans le fichier %1 !",
        "エラー: トラックをファイル %1 に保存できません。",
    ),
    ("kr3950::CHistoryOutputCommands", "The track of %1 located events was saved into %2 file."): (
        "Трек из %1 событий с координатами сохранён в файл %2.",
        "Der Track mit %1 Ereignissen mit Koordinaten wurde in der Datei %2 gespeichert.",
        "La trace de %1 événements localisés a été enregistrée dans le fichier %2.",
        "位置情報のある %1 件のイベントのトラックをファイル %2 に保存しました。",
    ),
    # Nuclides library editor.
    ("kr3950::CLibraryEditorWindow", "Nuclides Library Editor"): (
        "Редактор библиотеки нуклидов",
        "Nuklidbibliothek-Editor",
        "Éditeur de la bibliothèque de nucléides",
        "核種ライブラリ エディター",
    ),
    ("kr3950::CLibraryEditorWindow", "Library:"): ("Библиотека:", "Bibliothek:", "Bibliothèque :", "ライブラリ:"),
    ("kr3950::CLibraryEditorWindow", "Nuclides"): ("Нуклиды", "Nuklide", "Nucléides", "核種"),
    ("kr3950::CLibraryEditorWindow", "Add Nuclide"): (
        "Добавить нуклид",
        "Nuklid hinzufügen",
        "Ajouter un nucléide",
        "核種の追加",
    ),
    ("kr3950::CLibraryEditorWindow", "Remove Nuclide"): (
        "Удалить нуклид",
        "Nuklid entfernen",
        "Supprimer le nucléide",
        "核種の削除",
    ),
    ("kr3950::CLibraryEditorWindow", "Add Line"): ("Добавить линию", "Linie hinzufügen", "Ajouter une raie", "線の追加"),
    ("kr3950::CLibraryEditorWindow", "Remove Line"): ("Удалить линию", "Linie entfernen", "Supprimer la raie", "線の削除"),
    ("kr3950::CLibraryEditorWindow", "Save"): ("Сохранить", "Speichern", "Enregistrer", "保存"),
    ("kr3950::CLibraryEditorWindow", "Close"): ("Закрыть", "Schließen", "Fermer", "閉じる"),
    ("kr3950::CLibraryEditorWindow", "The nuclides library %1 cannot be read.\nLine %2: %3"): (
        "Не удаётся прочитать библиотеку нуклидов %1.\nСтрока %2: %3",
        "Die Nuklidbibliothek %1 kann nicht gelesen werden.\nZeile %2: %3",
        "La bibliothèque de nucléides %1 ne peut pas être lue.\nLigne %2 : %3",
        "核種ライブラリ %1 を読み取れません。\n%2 行目: %3",
    ),
    ("kr3950::CLibraryEditorWindow", "Lines"): ("Линии", "Linien", "Raies", "線"),
    ("kr3950::CLibraryEditorWindow", "Lines of %1"): ("Линии %1", "Linien von %1", "Raies de %1", "%1 の線"),
    ("kr3950::CLibraryEditorWindow", "%1 (and %n more)"): (
        ("%1 (и ещё %n)", "%1 (и ещё %n)", "%1 (и ещё %n)"),
        ("%1 (und %n weiterer)", "%1 (und %n weitere)"),
        ("%1 (et %n autre)", "%1 (et %n autres)"),
        ("%1 (他 %n 件)",),
    ),
    ("kr3950::CLibraryEditorWindow", "The library cannot be written to %1."): (
        "Не удаётся записать библиотеку в %1.",
        "Die Bibliothek kann nicht nach %1 geschrieben werden.",
        "La bibliothèque ne peut pas être écrite dans %1.",
        "ライブラリを %1 に書き込めません。",
    ),
    ("kr3950::CLibraryEditorWindow", "The changes to the nuclides library are not saved. Close without saving?"): (
        "Изменения библиотеки нуклидов не сохранены. Закрыть без сохранения?",
        "Die Änderungen an der Nuklidbibliothek sind nicht gespeichert. Ohne Speichern schließen?",
        "Les modifications de la bibliothèque de nucléides ne sont pas enregistrées. Fermer sans enregistrer ?",
        "核種ライブラリの変更は保存されていません。保存せずに閉じますか?",
    ),
    # Password dialogs; the console prompt of kr3950ctl shares the password dialog's text.
    ("kr3950::CNewPasswDlg", "Enter Password:"): (
        "Введите пароль:",
        "Passwort eingeben:",
        "Saisissez le mot de passe :",
        "パスワードを入力:",
    ),
    ("kr3950::CNewPasswDlg", "Confirm Password:"): (
        "Подтвердите пароль:",
        "Passwort bestätigen:",
        "Confirmez le mot de passe :",
        "パスワードの確認:",
    ),
    ("kr3950::CNewPasswDlg", "Show Passwords"): (
        "Показать пароли",
        "Passwörter anzeigen",
        "Afficher les mots de passe",
        "パスワードを表示する",
    ),
    ("kr3950::CPasswDlg", "Enter Password:"): (
        "Введите пароль:",
        "Passwort eingeben:",
        "Saisissez le mot de passe :",
        "パスワードを入力:",
    ),
    # On-line measurement windows: the captions of the readings.
    ("kr3950::COnlineMeasViewBase", "MEASUREMENT:"): ("ИЗМЕРЕНИЕ:", "MESSUNG:", "MESURE :", "測定:"),
    ("kr3950::COnlineMeasViewBase", "COUNT RATE (CPS):"): (
        "СКОРОСТЬ СЧЁТА (ИМП/С):",
        "ZÄHLRATE (IMP/S):",
        "TAUX DE COMPTAGE (C/S) :",
        "計数率 (cps):",
    ),
    ("kr3950::COnlineMeasViewBase", "TEMPERATURE (DEG):"): (
        "ТЕМПЕРАТУРА (°C):",
        "TEMPERATUR (°C):",
        "TEMPÉRATURE (°C) :",
        "温度 (°C):",
    ),
    ("kr3950::COnlineMeasViewBase", "GAMMA CHANNEL"): ("ГАММА-КАНАЛ", "GAMMAKANAL", "CANAL GAMMA", "ガンマ線チャンネル"),
    ("kr3950::COnlineMeasViewBase", "NEUTRON CHANNEL"): (
        "НЕЙТРОННЫЙ КАНАЛ",
        "NEUTRONENKANAL",
        "CANAL NEUTRONS",
        "中性子チャンネル",
    ),
    ("kr3950::COnlineMeasViewBase", "COUNT RATE:"): ("СКОРОСТЬ СЧЁТА:", "ZÄHLRATE:", "TAUX DE COMPTAGE :", "計数率:"),
    # Program settings sheet, page General.
    ("kr3950::CProgramSetGen", "General"): ("Общие", "Allgemein", "Général", "全般"),
    ("kr3950::CProgramSetGen", "Change Password"): (
        "Сменить пароль",
        "Passwort ändern",
        "Changer le mot de passe",
        "パスワードの変更",
    ),
    ("kr3950::CProgramSetGen", "Software Update"): (
        "Обновление программы",
        "Softwareaktualisierung",
        "Mise à jour du logiciel",
        "ソフトウェアの更新",
    ),
    ("kr3950::CProgramSetGen", "Firmware Update"): (
        "Обновление микропрограммы",
        "Firmwareaktualisierung",
        "Mise à jour du micrologiciel",
        "ファームウェアの更新",
    ),
    ("kr3950::CProgramSetGen", "Restore Initial Settings"): (
        "Восстановить исходные настройки",
        "Anfangseinstellungen wiederherstellen",
        "Restaurer les paramètres initiaux",
        "初期設定に戻す",
    ),
    ("kr3950::CProgramSetGen", "Interface Language:"): (
        "Язык интерфейса:",
        "Sprache der Oberfläche:",
        "Langue de l'interface :",
        "インターフェイスの言語:",
    ),
    # Program settings sheet, page ZENET (the reporting service's name stays as it is).
    ("kr3950::CProgramSettZENET", "ZENET"): (KEEP, KEEP, KEEP, KEEP),
    ("kr3950::CProgramSettZENET", "Send data to ZENET"): (
        "Отправлять данные в ZENET",
        "Daten an ZENET senden",
        "Envoyer les données à ZENET",
        "ZENET にデータを送信する",
    ),
    ("kr3950::CProgramSettZENET", "Show password"): (
        "Показать пароль",
        "Passwort anzeigen",
        "Afficher le mot de passe",
        "パスワードを表示する",
    ),
    ("kr3950::CProgramSettZENET", "Test"): ("Проверить", "Testen", "Tester", "テスト"),
    ("kr3950::CProgramSettZENET", "Send on alarm"): (
        "Отправлять при тревоге",
        "Bei Alarm senden",
        "Envoyer en cas d'alarme",
        "アラーム時に送信",
    ),
    ("kr3950::CProgramSettZENET", "Send on timer"): (
        "Отправлять по таймеру",
        "Zeitgesteuert senden",
        "Envoyer par minuterie",
        "タイマーで送信",
    ),
    ("kr3950::CProgramSettZENET", "External GPS  (NMEA 0183)"): (
        "Внешний GPS  (NMEA 0183)",
        "Externes GPS  (NMEA 0183)",
        "GPS externe  (NMEA 0183)",
        "外部 GPS  (NMEA 0183)",
    ),
    ("kr3950::CProgramSettZENET", "Server address (IP addr:port/rpcreceiver):"): (
        "Адрес сервера (IP-адрес:порт/rpcreceiver):",
        "Serveradresse (IP-Adr.:Port/rpcreceiver):",
        "Adresse du serveur (adr. IP:port/rpcreceiver) :",
        "サーバー アドレス (IP アドレス:ポート/rpcreceiver):",
    ),
    ("kr3950::CProgramSettZENET", "Password"): ("Пароль", "Passwort", "Mot de passe", "パスワード"),
    ("kr3950::CProgramSettZENET", "Timer interval, sec"): (
        "Интервал таймера, с",
        "Timerintervall, s",
        "Intervalle de la minuterie, s",
        "タイマー間隔 (秒)",
    ),
    ("kr3950::CProgramSettZENET", "Virtual COM Port Name:"): (
        "Имя виртуального COM-порта:",
        "Name des virtuellen COM-Ports:",
        "Nom du port COM virtuel :",
        "仮想 COM ポート名:",
    ),
    ("kr3950::CProgramSettZENET", "Baud Rate:"): (
        "Скорость передачи:",
        "Baudrate:",
        "Débit en bauds :",
        "ボー レート:",
    ),
    # Spectrum window: menus (their accelerators differ), commands and the picture file types.
    ("kr3950::CSpectrumView", "Export Plot..."): (
        "Экспорт графика...",
        "Diagramm exportieren...",
        "Exporter le graphique...",
        "グラフのエクスポート...",
    ),
    ("kr3950::CSpectrumView", "Save the plot as it is shown as a PNG or SVG picture"): (
        "Сохранить график в том виде, как он показан, как изображение PNG или SVG",
        "Das Diagramm wie angezeigt als PNG- oder SVG-Bild speichern",
        "Enregistrer le graphique tel qu'il est affiché comme image PNG ou SVG",
        "表示中のグラフを PNG または SVG 画像として保存します",
    ),
    ("kr3950::CSpectrumView", "Nuclide Lines"): ("Линии нуклидов", "Nuklidlinien", "Raies des nucléides", "核種の線"),
    ("kr3950::CSpectrumView", "Mark the gamma lines of common nuclides where the calibration puts them"): (
        "Отметить гамма-линии распространённых нуклидов там, где их помещает калибровка",
        "Die Gammalinien gängiger Nuklide dort markieren, wo die Kalibrierung sie hinlegt",
        "Marquer les raies gamma des nucléides courants là où l'étalonnage les place",
        "一般的な核種のガンマ線を校正に基づく位置に表示します",
    ),
    ("kr3950::CSpectrumView", "&File"): ("&Файл", "&Datei", "&Fichier", "ファイル(&F)"),
    ("kr3950::CSpectrumView", "&View"): ("&Вид", "&Ansicht", "&Affichage", "表示(&V)"),
    ("kr3950::CSpectrumView", "&Zoom"): ("&Масштаб", "&Vergrößerung", "A&grandissement", "ズーム(&Z)"),
    ("kr3950::CSpectrumView", "PNG Image (*.png)"): (
        "Изображение PNG (*.png)",
        "PNG-Bild (*.png)",
        "Image PNG (*.png)",
        "PNG 画像 (*.png)",
    ),
    ("kr3950::CSpectrumView", "SVG Image (*.svg)"): (
        "Изображение SVG (*.svg)",
        "SVG-Bild (*.svg)",
        "Image SVG (*.svg)",
        "SVG 画像 (*.svg)",
    ),
    # Nuclides library editor: the column headers of its two tables.
    ("kr3950::NuclideLineTableModel", "Energy, keV"): ("Энергия, кэВ", "Energie, keV", "Énergie, keV", "エネルギー (keV)"),
    ("kr3950::NuclideLineTableModel", "Intensity, per 100 decays"): (
        "Интенсивность, на 100 распадов",
        "Intensität, pro 100 Zerfälle",
        "Intensité, pour 100 désintégrations",
        "強度 (100 壊変あたり)",
    ),
    ("kr3950::NuclideTableModel", "Nuclide"): ("Нуклид", "Nuklid", "Nucléide", "核種"),
    ("kr3950::NuclideTableModel", "Type"): ("Тип", "Typ", "Type", "種類"),
    ("kr3950::NuclideTableModel", "Half-life"): ("Период полураспада", "Halbwertszeit", "Période", "半減期"),
    # Buttons of the settings sheets.
    ("kr3950::PropertySheet", "&Apply"): ("&Применить", "Ü&bernehmen", "&Appliquer", "適用(&A)"),
    ("kr3950::PropertySheet", "OK"): ("ОК", "OK", "OK", "OK"),
    ("kr3950::PropertySheet", "Cancel"): ("Отмена", "Abbrechen", "Annuler", "キャンセル"),
}
