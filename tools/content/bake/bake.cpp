/*
 * Brings baked files up to date by following recipes, and skips those whose ledger entry still
 * holds. Bake reads the old ledger, has FollowAll run the recipes on several threads, and then on
 * its own thread merges the outcomes into a new ledger, removes orphans and writes the ledger.
 * While the workers run they share the old ledger and the recipes for reading, and each writes
 * only the outcomes of the recipes it took.
 */
#include "content/bake/bake.h"

#include "content/bake/recipes.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <thread>

namespace baking {

namespace {

/// What the last bake did for one recipe.
struct Entry {
    /// The baker's version and the recipe's settings; empty after a failure.
    std::string stamp;
    // Kept after a failure too, so that the outputs it lists still have a maker and are not
    // removed as orphans.
    Receipt receipt;
};

using Ledger = std::map<std::string, Entry>;

constexpr const char* LEDGER_FILE = ".ledger";

/// A ledger that is missing or unreadable is an empty one, and everything is baked again.
Ledger ReadLedger(const Folders& folders) try {
    Ledger ledger;
    // A missing file gives a stream that fails to parse, which ends in the catch below. So does
    // one malformed entry, and the entries read before it are dropped as well.
    const auto document = nlohmann::json::parse(std::ifstream(folders.baked / LEDGER_FILE));
    for (const auto& [name, entry] : document.items()) {
        ledger[name] = {entry.at("stamp"), {entry.at("inputs"), entry.at("outputs")}};
    }
    return ledger;
} catch (const nlohmann::json::exception&) {
    return {};
}

void WriteLedger(const Folders& folders, const Ledger& ledger) {
    nlohmann::json document;
    for (const auto& [name, entry] : ledger) {
        document[name] = {{"stamp", entry.stamp}, {"inputs", entry.receipt.inputs}, {"outputs", entry.receipt.outputs}};
    }
    Workbench(folders).Write(LEDGER_FILE, document.dump());
}

// Has three states: baked, failed with an error, or neither, which means that the recipe was up to
// date.
struct Outcome {
    Entry entry;
    bool wasBaked = false;
    std::string error;
};

// Turns every standard exception into an outcome, because one that left a worker thread would end
// the process. Failures get an empty stamp; a real stamp contains at least the space between its
// two parts, so the two never match and the recipe is tried again at the next bake.
Outcome Follow(const Recipe& recipe, const Folders& folders, const Ledger& earlier) {
    const std::string stamp = fmt::format("{} {}", BakerVersion(), recipe.settings);
    Workbench bench(folders);
    try {
        const auto known = earlier.find(recipe.name);
        if (known != earlier.end() && known->second.stamp == stamp && bench.StillHolds(known->second.receipt)) {
            return {known->second};
        }
        recipe.make(bench);
        return {{stamp, bench.Done()}, true};
    } catch (const SourceError& error) {
        return {{"", bench.Done()}, false, error.what()};
    } catch (const std::exception& error) {
        return {{"", bench.Done()}, false, SourceError(recipe.name, error.what()).what()};
    }
}

std::vector<Outcome> FollowAll(const std::vector<Recipe>& recipes, const Folders& folders, const Ledger& earlier) {
    // Sized in advance, so that no worker ever moves the elements that others are writing to.
    std::vector<Outcome> outcomes(recipes.size());
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may answer 0 when it does not know.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic increment hands out each index once, which is why the outcomes need no
            // lock.
            for (std::size_t i = next++; i < recipes.size(); i = next++) {
                outcomes[i] = Follow(recipes[i], folders, earlier);
            }
        });
    }
    // Destroying a jthread joins it. This must happen before the return, which may move `outcomes`
    // away while workers would still be filling it.
    workers.clear();
    return outcomes;
}

/// Only what a bake once wrote is ever removed, whatever else the folder holds.
void RemoveOrphans(const Folders& folders, const Ledger& earlier, const std::map<std::string, std::string>& makers) {
    for (const auto& [name, entry] : earlier) {
        for (const std::string& output : entry.receipt.outputs) {
            // `makers` holds the outputs of all current recipes, so a file that passed from one
            // recipe to another stays.
            if (!makers.contains(output)) {
                std::filesystem::remove(folders.baked / output);
            }
        }
    }
}

} // namespace

BakeResult Bake(const Folders& folders) {
    const Ledger earlier = ReadLedger(folders);
    const std::vector<Recipe> recipes = FindRecipes(folders);
    std::vector<Outcome> outcomes = FollowAll(recipes, folders, earlier);

    BakeResult result;
    Ledger ledger;
    std::map<std::string, std::string> makers;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const std::string& name = recipes[i].name;
        // Only the entry is moved out; `wasBaked` and `error` are still read below. References
        // into a map survive later insertions, so `entry` stays good.
        Entry& entry = ledger[name] = std::move(outcomes[i].entry);
        if (outcomes[i].wasBaked) {
            result.baked.push_back(name);
        } else if (!outcomes[i].error.empty()) {
            result.errors.push_back(outcomes[i].error);
        }
        for (const std::string& output : entry.receipt.outputs) {
            // The first recipe to name an output keeps it. If A and B both write x, the error is
            // reported at B and names A, and both lose their stamps, so that both are baked again
            // next time.
            if (const auto [maker, isFirst] = makers.emplace(output, name); !isFirst) {
                result.errors.push_back(fmt::format("{}: becomes {}, and so does {}", name, output, maker->second));
                entry.stamp.clear();
                ledger[maker->second].stamp.clear();
            }
        }
    }
    // Removal comes before the new ledger is written. If it throws, the old ledger remains and
    // still lists the orphans for the next bake.
    RemoveOrphans(folders, earlier, makers);
    WriteLedger(folders, ledger);
    std::ranges::sort(result.baked);
    return result;
}

// An exception from Bake as a whole, such as a failed removal, becomes the only error printed.
int BakeAndReport(const Folders& folders) {
    std::vector<std::string> errors;
    try {
        errors = Bake(folders).errors;
    } catch (const std::exception& error) {
        errors = {error.what()};
    }
    for (const std::string& error : errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    return errors.empty() ? 0 : 1;
}

} // namespace baking
