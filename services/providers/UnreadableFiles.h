#pragma once

#include <string>

namespace Client::DataManger::AppDataProvider {

// A saved file that exists but reads as no message is kept aside before anything can overwrite it: the file
// and its temporary twin, where they exist, are copied into their folder under the name
// "<file name>.unreadable-<UTC yyyyMMddTHHmmssZ>" (the twin keeps its ".tmp" before the stamp), and an error
// naming the file is logged. A missing file is no damage: nothing happens and the answer is false. A copy
// that fails is logged too; the answer says whether anything was found to keep.
bool KeepUnreadableFileAside(const std::string& path);

}  // namespace Client::DataManger::AppDataProvider
