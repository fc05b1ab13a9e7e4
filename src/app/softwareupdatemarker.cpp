// The software-update marker of the GUI program: a new program file is accepted by a software
// update only when it holds these 156 bytes (the text and its terminating zero). Only the GUI
// program's executable is built from this file.

namespace kr3950 {

extern const char kSoftwareUpdateMarker[];
[[gnu::used]] const char kSoftwareUpdateMarker[] =
    "{9D178B59-2296-49ac-BB5F-F72212A24204} {4192BB64-AF75-4ac2-B5E6-944545494C4D} "
    "{387130F8-4488-47ff-A389-8323C3215CFA} {6A31C6F8-5021-48f9-A06A-E2819751F4AA}";

} // namespace kr3950
