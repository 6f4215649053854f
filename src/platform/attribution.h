#pragma once

#include <string>

// Where installs and events would be reported. These write to the debug log and send nothing anywhere.
namespace kelp::attribution {

void connect(const std::string& apiKey);
void record(const std::string& eventName);

} // namespace kelp::attribution
