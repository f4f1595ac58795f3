/*
 * Loads entries of a small resource catalog by key, and checks the asset that comes back or the
 * error text when there is none. Entries without a provider lead to an asset by their transformed
 * id, while the others go through Relay, which depends on another entry having loaded.
 */
#include "engine/assets/asset_store.h"
#include "engine/assets/resource_manager.h"
#include "support/test_run.h"

namespace engine {
namespace {

/// Hands on its first dependency.
struct Relay final : ResourceProvider {
    void Provide(ProvideRequest& request) override {
        // A dependency that could not be loaded arrives here as an empty reference, so the
        // provider itself decides what its absence means.
        if (const AssetRef<Asset> first = request.Dependency<Asset>(0)) {
            request.Succeed(first);
        } else {
            request.Fail("nothing for " + request.Location().primaryKey);
        }
    }
};

using ResourceTest = support::TestRun;

TEST_F(ResourceTest, LoadsThroughProvidersAndSaysWhyItCannot) {
    Types().AddAs<Relay>("Relay");
    Assets().Define("settings/resources", R"({"type": "ResourceCatalog", "providers": {"Relay": {"type": "Relay"}},
        "locations": [
            {"primaryKey": "plain", "internalId": "sprite"},
            {"primaryKey": "lost", "internalId": "gone"},
            {"primaryKey": "relayed", "internalId": "", "provider": "Relay", "dependencies": ["plain"]},
            {"primaryKey": "orphan", "internalId": "", "provider": "Relay", "dependencies": ["lost"]},
            {"primaryKey": "circle", "internalId": "", "provider": "Relay", "dependencies": ["circle"]}]})");
    // Every location's id passes through this, so "sprite" is looked up as "materials/sprite".
    Resources().idTransformation = [](const ResourceLocation& location) { return "materials/" + location.internalId; };

    const ResourceResult result = Resources().Load("relayed");
    // An assertion, because the next check reads through the asset.
    ASSERT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.asset->Path(), "materials/sprite");

    // A failed lookup names the transformed id, and a failed dependency gives Relay's own message.
    // An entry that depends on itself must fail like that too, instead of loading without end.
    for (const auto& [key, why] : NameMap<std::string>{{"lost", "materials/gone"},
                                                       {"orphan", "nothing for orphan"},
                                                       {"circle", "nothing for circle"},
                                                       {"unknown", "unknown"}}) {
        EXPECT_FALSE(Resources().Load(key).Succeeded());
        // The key is loaded a second time, so a failure has to repeat itself.
        EXPECT_THAT(Resources().Load(key).error, testing::HasSubstr(why));
    }
}

} // namespace
} // namespace engine
