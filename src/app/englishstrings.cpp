// The program's own English texts, addressed by resource number.
// A language library carries the same numbers with translated texts.
// Texts are UTF-8; "\n" separates the parts of a multi-part text
// (document template fields, or status prompt and tool text of a command).

#include "app/englishstrings.h"

#include <iterator>

namespace kr3950 {

constexpr StringEntry kEnglishStrings[] = {
    // start-up
    {100, "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {102, "Open"}, // name of the additional-information context menu
    // history table column headers (also the printout's column titles)
    {103, "TIME"},
    {104, "EVENT"},
    {105, "VALUE"},
    {106, "LONGITUDE"},
    {107, "LATITUDE"},
    // About box
    {109, "Software version:"},
    {110, "About..."},
    // date tree
    {111, "History Date"},
    {112, "Year"},
    // units
    {113, "cps"},
    {114, "R/h"},
    {115, "mR/h"},
    {116, "µR/h"},
    {117, "Sv/h"},
    {118, "mSv/h"},
    {119, "µSv/h"},
    // history event texts
    {120, "Connect to PC"},
    {121, "Disconnect from PC"},
    {122, "Instrument is on"},
    {123, "Instrument is off"},
    {124, "Instrument settings were changed"},
    {125, "Spectrum was saved"},
    {126, "Error"},
    {127, "Expansion module was connected"},
    // document template: title, document name, new-file name, filter name, filter extension, file type id and
    // name
    {128, "KR3950 Built-In "
          "Software\n\nKR3950\nKR3950\n\nKR3950BuiltInSoftware.Document\nKR3950BuiltInSoftware.Document"},
    // history event texts
    {129, "Neutron alarm"},
    {130, "Gamma alarm"},
    {131, "Neutron background"},
    {132, "Gamma background"},
    {133, "Calibration"},
    // missing value or coordinate
    {134, "N/A"},
    // status bar panes
    {136, "CONNECTED"},
    {137, "FILTERED"},
    {139, "DISCONNECTED"},
    // password dialogs, settings pages and reporting page
    {140, "ERROR! Incorrect password!"},
    // interface language names shown in lists
    {141, "Russian"},
    {142, "English"},
    // messages of the program settings sheet (software and firmware update, restore)
    {143, "WARNING! The instrument's software will be replaced. This is irreversible action. Do you want to "
          "continue?"},
    {144, "WARNING! The instrument's firmware will be replaced. This is irreversible action. Do you want to "
          "continue?"},
    {145, "WARNING! All instrument's settings will be replaced by initial settings. This is irreversible "
          "action. Do you want to continue?"},
    {146, "ERROR! Selected file is not a correct program file!"},
    {147, "Do you want to replace the current program (%1) with the new one (%2)?"},
    // reading and validating the instrument settings
    {148, "ERROR! Instrument settings were not read (corrupted file name: \"%1\")! Check the device "
          "connection and repeat."},
    {149, "ERROR! One or more parameters are out ot range! Check parameters and repeat operation."},
    // display words of the instrument settings pages
    {150, "Disable"},
    {151, "Enable"},
    {152, "S/N:"},
    {153, "Alkaline"},
    {154, "NiMH"},
    {155, "Lo Threshold"},
    {156, "Hi Threshold"},
    // writing the instrument settings
    {157, "ERROR! Instrument settings were not written! Check the device connection and repeat."},
    // history export to text
    // The count stands as a value after a colon, so it reads right for one file and for many.
    {158, "History was saved into %1 file, but not all additional information files could be saved into %2 "
          "folder. Files not saved: %3."},
    {159, "History was successfully saved into %1 file. All additional information files (if exists) were "
          "saved into %2 folder."},
    {160, "ERROR! Cannot save the history!"},
    // clear history
    {161, "WARNING! All history data will be deleted. This is irreversible action. Do you want to continue?"},
    {162, "WARNING! Do you want to remove saved spectrum too?"},
    // printout footer and header, caption bar
    {163, "Page:"},
    {164, "Date:"},
    // About box
    {166, "Firmware version:"},
    // spectrum information text
    {167, "SPECTRUM INFORMATION\r\n\r\n"},
    {168, "Start Accumulation Date & Time:\t%1\t%2\r\n"},
    {169, "Real Time & Live Time, sec.:\t\t%.2f\t%.2f\r\n"},
    {170, "Energy Calibration Polynom:\t\tE = %.2f + %.3f*Ch + %.6f*Ch² keV\r\n"},
    {171, "FWHM Calibration Polynom:\t\tFWHM = %.2f + %.3f*n keV\r\n"},
    {172, "GPS (Longitude, Lattitude):\t\t"},
    // spectrum window: save error
    {173, "ERROR! Cannot save the spectrum!"},
    // spectrum information text: identification results
    {174, "IDENTIFY RESULT\r\n\r\n"},
    {175, "Confidence - \t"},
    // spectrum window: save dialog filter and caption
    {176, "GBS Elektronik Identify Spectrum File (*.spe)|*.spe|ANSI 42_42 Spectrum File (*.xml)|*.xml||"},
    {177, "Spectrum View"},
    // instrument settings sheet title
    {178, "Instrument Settings"},
    // clear history failure
    {179, "ERROR! History was not removed from the instrument! Check the instrument connection and repeat."},
    // firmware update and restore of initial settings
    {180,
     "ERROR! Factory settings was not recovered! Check the instrument connection and repeat the operation."},
    {181, "INFORMATION! Factory settings was restored successfully! Fore more information see "
          "\"Instrumentnstrument Settings\" menu."},
    // program settings sheet title
    {182, "Program Settings"},
    // spectrum information text: FWHM calibration points
    {183, "FWHM Calibration:\r\n"},
    {184, "\t\t\t\tEnergy =  %.2f keV\tFWHM = %.2f keV\r\n"},
    // value words written into the instrument settings files
    {185, "Russian"},
    {186, "English"},
    {187, "Disable"},
    {188, "Enable"},
    {189, "R/h"},
    {190, "Sv/h"},
    // firmware update done
    {192, "WARNING! It is necessary to restart the instrument."},
    // messages of the network reporting page
    {193, "ERROR! The address is incorrect!"},
    {194, "ERROR! Password is incorrect!"},
    {195, "ERROR! The timer interval value is incorect!"},
    {196, "Web server has been connected successfully!"},
    {197, "ERROR! Cannot initialize a ZENET service! Check ZENET settings."},
    // history event texts: dose-rate thresholds
    {198, "Second Threshold DER"},
    {199, "First Threshold DER"},
    // reporting status pane
    {200, "ZENET"},
    {201, "ON"},
    {202, "OFF"},
    // error texts of error events
    {203, "Flash memory error"},
    {204, "CsI detector error"},
    {205, "GM detector error"},
    {206, "Neutron detector error"},
    // spectrum information text: readings stored with the spectrum
    {207, "Count Rate, %1.:\t\t%2\r\n"},
    {208, "Dose Rate, %1.:\t\t%2\r\n"},
    {209, "Trmperature, deg.:\t\t%1\r\n"},
    // history event text
    {210, "Battery is low"},
    // spectrum window: delete confirmation
    {211,
     "WARNING! The current spectrum will be deleted. This is irreversible action. Do you want to continue?"},
    // GM detector page: data source list
    {212, "Gamma+GM"},
    {213, "Gamma"},
    {214, "GM"},
    // identify page: first materials entry (display text, value word)
    {215, "none"},
    {216, "none"},
    // nuclides library editor
    {217, "ERROR! Cannot start nuclides library editor!"},
    {218, "ERROR! Cannot save nuclides library file!"},
    // overload
    {219, "OL"},
    // language words written into the instrument settings files
    {220, "German"},
    {221, "French"},
    {222, "Japanese"},
    // interface language names shown in lists
    {223, "German"},
    {224, "French"},
    {225, "Japanese"},
    // writing the instrument settings: one line per file after 157, and files changed on the
    // instrument while the sheet was open
    {232, "%1 was written."},
    {233, "%1 was not written."},
    {234, "WARNING! The instrument settings were changed outside this program while they were open here "
          "(%1). Nothing was written. Do you want to read the settings again? Your changes will be shown "
          "again where the setting still exists."},
    // context menu of the additional-information list
    {315, "Additional Info"},
    // dialog captions
    {319, "History Filter"},
    {320, "New Password"},
    {321, "General"},
    {322, "Password"},
    {323, "General"},
    {324, "Timeouts"},
    {325, "History"},
    {326, "Power"},
    {327, "Measurement"},
    {328, "Detector CsI"},
    {329, "Identify"},
    {333, "Spectrum View"},
    {339, "On-line Measurement"},
    {340, "On-line Measurement"},
    {342, "Detector CsI Techno"},
    {343, "Detector CsI Thresholds"},
    {344, "Detector CsI DER Coefficients"},
    {346, "Detector CsI Autocalibration"},
    {347, "Detector GM"},
    {348, "Detector Neutron"},
    {349, "ZENET"},
    // main window commands (menu text, or status prompt and tool text)
    {32772, "Open selected additional information file (Spectrum, Sound or Image)\nOpen Additional Info"},
    {32776, "GPS Info"},
    {32778, "Filter"},
    {32780, "Program Settings"},
    {32782, "Instrument Settings"},
    {32783, "Save As..."},
    {32785, "Print"},
    // history export: save dialog filter
    {32786, "Text File (*.txt)|*.txt|All Files (*.*)|*.*||"},
    // main window commands
    {32787, "On-line Measurement"},
    {32788, "Clear History"},
    // spectrum open dialog filter and error
    {32789, "ANSI 42_42 Spectrum File (*.xml)|*.xml||"},
    {32790, "ERROR! Cannot open selected spectrum file. File format is incorrect."},
    // instrument mode texts of the on-line windows
    {32791, "MODE  TEST"},
    {32792, "MODE  CALIBRATION"},
    {32793, "MODE  SEARCH"},
    {32794, "MODE  SPECTRUM ACCUMULATION"},
    {32795, "MODE  ALARM"},
    {32796, "MODE  ERROR"},
    // spectrum window commands (menu text, or status prompt and tool text)
    {32798, "Exit"},
    {32799, "Save As"},
    {32800, "Linear / Logarithm"},
    {32801, "Channel / Energy"},
    {32802, "Zoom in the spectrum relative to marker position\nIn"},
    {32803, "Out"},
    {32804, "Reset"},
    {32805, "Scroll Left"},
    {32806, "Scroll Right"},
    {32808, "Open"},
    // main window command
    {32809, "View Spectrum"},
    // spectrum window command
    {32821, "Delete"},
    // main window command
    {32824, "Edit Nuclides Library"},
    // application title
    {57344, "KR3950 Built-In Software"},
    // main window commands: help and exit
    {57664, "About..."},
    {57665, "E&xit"},
};

const std::size_t kEnglishStringCount = std::size(kEnglishStrings);

namespace {
constexpr bool IdsStrictlyAscending() {
    for (std::size_t i = 1; i < std::size(kEnglishStrings); ++i) {
        if (kEnglishStrings[i - 1].id >= kEnglishStrings[i].id)
            return false;
    }
    return true;
}
static_assert(IdsStrictlyAscending(), "string table must be sorted by id with unique ids");
} // namespace

} // namespace kr3950
