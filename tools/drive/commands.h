#pragma once

#include <span>
#include <string>

namespace drive {

class Session;

/// `words` are a command's name and its arguments. Throws when they are no command, or when it fails.
void RunCommand(Session& session, std::span<const std::string> words);

/// Every command on a line of its own, for --help.
std::string DescribeCommands();

} // namespace drive
