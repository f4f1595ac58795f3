/*
 * Follows services from creation to destruction through the registry, using two small services
 * that write their steps into a story kept for the run. The fixture first makes types known and
 * builds a root object with the registry and the save service, and the tests then create and
 * destroy objects that carry services. Together they show the starting order, the handover of
 * saved fields, the refusal of duplicates and the making of singletons on demand.
 */
#include "template/sample_game.h"
#include "template/save/save_service.h"
#include "template/services/app_service.h"

namespace {

using namespace engine;
using namespace KivoGames;

/// Notes the life of the services below.
using Story = std::vector<std::string>;

// The coins tell where a value came from: 0 means that nothing filled the field, 5 that the
// defaults were used, and any other number that a saved value replaced them before Initialize ran.
struct Purse final : BaseService<Purse> {
    static void Describe(Fields<Purse>& fields) {
        fields.Add("coins", &Purse::coins).Mark(SaveSystem::SavedAs("Coins"));
    }

    void SetDefaults() override { coins = 5; }
    void Initialize() override { PerRun<Story>().push_back(fmt::format("purse has {}", coins)); }
    void DeInitialize() override { PerRun<Story>().emplace_back("purse ends"); }

    int coins = 0;
};

struct Shop final : BaseService<Shop> {
    // Asking for the purse here forces it to start first, even when the shop stands before it in
    // the data.
    void Initialize() override { PerRun<Story>().push_back(fmt::format("shop sees {}", Purse::Instance()->coins)); }
};

class Registry : public support::TemplateRun {
protected:
    void OnLaunched() override {
        TemplateRun::OnLaunched();
        // The types are added before any object is made, since the JSON in the tests refers to
        // them by name.
        Types().Add<Purse, Shop>();
        Scenes().Load(EMPTY_SCENE, LoadMode::Single);
        root = Make(R"({"components": {"Kivo": {}, "SaveService": {}}})");
    }

    Ref<SceneObject> root;
};

TEST_F(Registry, AServiceStartsWhenFirstAskedForAndItsSuccessorHasItsFields) {
    const char* const both = R"({"components": {"Shop": {}, "Purse": {}}})";
    const Ref<SceneObject> first = Make(both);
    // The destroyed purse must leave this list and its successor join it. If the old entry stayed,
    // the count after the second Make would be one higher.
    const std::size_t savables = SaveSystem::SaveService::Savables().size();
    Purse::Instance()->coins = 8;
    first->DestroyNow();
    EXPECT_FALSE(Purse::Instance());
    EXPECT_TRUE(Logged("There is no service like : Purse"));

    Make(both);
    // The first purse has its default 5 and is raised to 8 before it ends. The second starts with
    // 8, so the value passed through the save data and overrode the default.
    EXPECT_EQ(PerRun<Story>(), (Story{"purse has 5", "shop sees 5", "purse ends", "purse has 8", "shop sees 8"}));
    EXPECT_EQ(SaveSystem::SaveService::Savables().size(), savables);
}

TEST_F(Registry, ASecondServiceOrRegistryIsRefusedAndLeavesTheFirstUntouched) {
    const auto first = Make<Purse>(R"({"components": {"Purse": {}}})");
    const Ref<SceneObject> second = Make(R"({"components": {"Kivo": {}, "Purse": {}}})");
    ExpectFault("Purse is already registered");
    EXPECT_TRUE(Logged("Another instance of Kivo already exists! Destroying self..."));
    EXPECT_FALSE(second->Get<Kivo>());

    // Destroying the refused pair must not unregister the first registry or purse. The story has
    // no "purse ends" because the refused purse was never initialized.
    second->DestroyNow();
    EXPECT_TRUE(Kivo::HasInstance());
    EXPECT_EQ(Kivo::GetService<Purse>(), first);
    EXPECT_EQ(SaveSystem::SaveService::Instance()->Get<int>("Coins"), 5);
    EXPECT_EQ(PerRun<Story>(), Story{"purse has 5"});
}

TEST_F(Registry, AServiceThatFailsBeforeItsFieldsAreFilledLeavesTheSavedOnesAlone) {
    struct Vault final : BaseService<Vault> {
        static void Describe(Fields<Vault>& fields) {
            fields.Add("gold", &Vault::gold).Mark(SaveSystem::SavedAs("Gold"));
        }
        // Throws while gold is still 0. Were the fields written back when the object is destroyed,
        // that 0 would replace the saved 40.
        void SetDefaults() override { throw std::runtime_error("no defaults"); }
        int gold = 0;
    };
    Types().Add<Vault>();
    SaveSystem::SaveService::Instance()->Set("Gold", 40);
    Make(R"({"components": {"Vault": {}}})")->DestroyNow();
    ExpectFault("no defaults");
    EXPECT_EQ(SaveSystem::SaveService::Instance()->Get<int>("Gold"), 40);
}

TEST_F(Registry, ASingletonIsMadeOnDemandButNotAfterItWasDestroyed) {
    struct Lone final : Utilities::SingletonComponent<Lone> {
        void Init() override { ++inits; }
        int inits = 0;
    };
    const Ref<Lone> made = Lone::Instance();
    EXPECT_EQ(made->Object().name, "Lone (Singleton)");
    // Both ways of asking lead to the same object, so Init has run just once.
    EXPECT_EQ(Lone::Instantiate(), made);
    EXPECT_EQ(made->inits, 1);

    made->Object().DestroyNow();
    EXPECT_FALSE(Lone::Instance());
    EXPECT_TRUE(Logged("[Singleton] Instance 'Lone' already destroyed. Returning null."));
}

TEST_F(Registry, TheAppServiceSlowsOnlyAWeakDevice) {
    Kivo::Settings().qualityLevel = AppQualitySettings::Medium;
    // Only one processor together with a width of at most 600 gives 30 frames. Either a width of
    // 601 or a second processor is enough for 60.
    for (const auto [processors, width, rate] : {std::array{1, 600, 30}, {1, 601, 60}, {2, 600, 60}}) {
        Device().processorCount = processors;
        Device().screenSize.x = width;
        // Destroyed at once so that the next row makes a new service, which reads the changed
        // device values.
        Make(R"({"components": {"AppService": {}}})")->DestroyNow();
        EXPECT_EQ(App().targetFrameRate, rate) << processors << " at " << width;
    }
    EXPECT_EQ(App().QualityLevel(), 1);
}

} // namespace
