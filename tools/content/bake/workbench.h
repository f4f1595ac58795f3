#pragma once

#include "content/bake/bake.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <set>
#include <stdexcept>

namespace baking {

using Json = nlohmann::ordered_json;

/// A source that cannot be baked.
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, std::string_view problem);
};

/// What one recipe read and wrote.
struct Receipt {
    /// The fingerprint of each file.
    std::map<std::string, std::size_t> inputs;
    std::set<std::string> outputs;
};

/// A recipe's only way to the disk, so that what it depends on is known without being declared.
/// Sources are named from the source folder and results from the baked one.
class Workbench {
public:
    explicit Workbench(const Folders& places) : folders(places) {}

    std::string Read(const Path& source);
    void Write(const std::string& result, std::string_view bytes);
    void WriteDocument(const std::string& path, const Json& document);

    /// Whether an earlier run's inputs are unchanged and its outputs still there.
    bool StillHolds(const Receipt& earlier) const;
    const Receipt& Done() const { return receipt; }

private:
    const Folders& folders;
    Receipt receipt;
};

/// The path of the document that a source becomes: its own without the extension.
std::string DocumentPath(Path source);

} // namespace baking
