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
        "История сохранена в файл %1, но %3 файлов дополнительной информации не удалось сохранить в папку "
        "%2.",
        "Der Verlauf wurde in der Datei %1 gespeichert, aber %3 Zusatzinformationsdateien konnten nicht im "
        "Ordner %2 gespeichert werden.",
        "L'historique a été enregistré dans le fichier %1, mais %3 fichiers d'informations supplémentaires "
        "n'ont pas pu être enregistrés dans le dossier %2.",
        "履歴をファイル %1 に保存しましたが、追加情報ファイル %3 個をフォルダー %2 に保存できませんでした。",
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
