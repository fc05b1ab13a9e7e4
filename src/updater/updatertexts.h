#pragma once

// The updater's console texts. It has no window and no language packs, so its texts stay English
// and live here rather than in the program's numbered string table.

namespace kr3950::updater {

// Followed at once by the argument count, the program's own name included.
inline constexpr char kTextWrongArgumentCount[] = "not enough parameters!!! params count:";
inline constexpr char kTextPackFolderMissing[] = "folder with new software pack is not found!!!";
inline constexpr char kTextListMissing[] = "file with update list is not found!!!";
inline constexpr char kTextTargetFolderMissing[] = "path for executable program is not found!!!";
inline constexpr char kTextListNotOpened[] = "cannot open the update list file!!!";
// "cannot use the instance lock file: " <path> " (" <why> ")"
inline constexpr char kTextLockUnusable[] = "cannot use the instance lock file: ";

// "file: " <source or list name> then one of the endings.
inline constexpr char kTextFilePrefix[] = "file: ";
inline constexpr char kTextNotFoundEnding[] = " is not found";
inline constexpr char kTextNotAllowedEnding[] = " is not allowed";

inline constexpr char kTextExistingFile[] = "Existing file: ";
inline constexpr char kTextNewFile[] = "New file: ";
// "cannot copy file: " <source> " to file: " <target>
inline constexpr char kTextCannotCopy[] = "cannot copy file: ";
inline constexpr char kTextCannotCopyTo[] = " to file: ";

inline constexpr char kTextFinished[] = "software downloading has finished!!!";
inline constexpr char kTextCopiedCount[] = "successfully downloaded files: ";
inline constexpr char kTextErrorCount[] = "errors: ";
inline constexpr char kTextPressAnyKey[] = "press any key to continue";

// "cannot start the program: " <program path> " (" <why> ")", after the summary.
inline constexpr char kTextCannotStart[] = "cannot start the program: ";

} // namespace kr3950::updater
