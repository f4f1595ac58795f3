/*
 * Follows the settings record through the places its values come from: the shipped asset, the
 * stored file, the remote values and an imported table. The StringStream tests pin down the byte
 * wrapper around the stored JSON, and the SettingsRecord tests build their files with the same
 * encoder. Most of the rest is about bad input: a source is either taken or refused with a log
 * line, and what the record held before must survive. The fixture puts a disk that can fail on
 * demand under the app and replaces the remote service with a fake.
 */
#include "engine/storage/files.h"
#include "framework/config/kivo_framework_settings_extension.h"
#include "framework/config/string_stream_format.h"
#include "framework/validation/kivo_validation.h"
#include "framework_support/fake_remote_values.h"
#include "framework_support/framework_run.h"
#include "support/failing_disk.h"

namespace {

using namespace engine;
using namespace KivoGames::Framework;
using namespace Settings::Extensions::KivoFrameworkSettingsExtension;
using namespace std::string_literals;
using Config::DecodeStringStream;
using Config::EncodeStringStream;
using testing::ElementsAre;
using testing::Pair;

// The s suffix keeps the zero bytes; as a plain C string the text would end before its first
// character.
const std::string OPENING = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

TEST(StringStream, HasThePublishedLayout) {
    // The length comes in groups of seven bits, lowest first, and the top bit says that another
    // byte follows. 300 is 2 * 128 + 44, so it becomes 0x2C with the top bit set, 0xAC, and then
    // 0x02. 127, 128 and 16384 lie where the number of bytes changes.
    const std::pair<std::size_t, std::string> lengths[] = {
        {0, "\0"s}, {127, "\x7F"}, {128, "\x80\x01"}, {300, "\xAC\x02"}, {16384, "\x80\x80\x01"}};
    for (const auto& [length, prefix] : lengths) {
        const std::string text(length, 'x');
        const std::string bytes = OPENING + prefix + text + '\x0B';
        EXPECT_EQ(EncodeStringStream(text), bytes);
        EXPECT_EQ(DecodeStringStream(bytes), text);
    }
}

TEST(StringStream, RefusesEverythingElse) {
    const std::string good = EncodeStringStream("{}");
    // In turn: a byte after the end, a length far beyond the text, a length of 2 spread over six
    // bytes, and a wrong closing byte.
    std::vector<std::string> bad{good + '\x0B', OPENING + "\xFF\xFF\xFF\xFF\x7F{}\x0B",
                                 OPENING + "\x82\x80\x80\x80\x80\0{}\x0B"s, OPENING + "\x02{}\x0A"};
    for (std::size_t i = 0; i < good.size(); ++i) {
        bad.push_back(good.substr(0, i));
        // Flipping the lowest bit damages each byte of the opening and, at i == OPENING.size(),
        // the length, which turns from 2 into 3. The bytes of the text are left out, because a
        // changed text is still a valid one.
        if (i <= OPENING.size()) {
            bad.emplace_back(good)[i] ^= 1;
        }
    }
    for (const std::string& bytes : bad) {
        EXPECT_THROW(DecodeStringStream(bytes), DataError) << testing::PrintToString(bytes);
    }
}

class SettingsRecord : public support::FrameworkRun {
protected:
    SettingsRecord() { options.files = &disk; }
    void ReplaceProviders(providers::Providers& local) override {
        // A call makes a new fake, so tests set up `remote` after Relaunch() and not before.
        local.remoteValues = remote = std::make_shared<support::FakeRemoteValues>();
    }

    bool Import(std::string table) {
        Settings().csvFile = std::make_shared<TextAsset>();
        Settings().csvFile->text = std::move(table);
        const bool succeeded = Settings().ParseFromCsv();
        // The table is taken off again whatever the outcome, so that a comparison of whole records
        // shows what the import changed and not the table itself.
        Settings().csvFile = nullptr;
        return succeeded;
    }

    support::FailingDisk disk;
    std::shared_ptr<support::FakeRemoteValues> remote;
    const std::string path = dataFolder.Path() + "/KivoFrameworkSettings.pso";
};

TEST_F(SettingsRecord, RemoteValuesOutlastTheRunAndTheFileHoldsOverTheAsset) {
    remote->values = {{"FirstRatingThreshold", "2"}, {"LevelOrderKey", "Späť"}};
    StartFramework();
    const std::string fetched = ToJson(Settings());

    Relaunch();
    remote->isAvailable = false;
    // The stored file must win over this change, which is why the whole record equals the one from
    // the first run.
    Settings().AppleStoreId = "changed in the asset";
    StartFramework();
    EXPECT_EQ(Settings().firstRatingThreshold, 2);
    EXPECT_EQ(ToJson(Settings()), fetched);
    EXPECT_THAT(fetched, testing::HasSubstr("art/brand/logo"));

    // A file need not match the record's fields: a key it lacks leaves the field as it was, here
    // LevelOrderKey, and a key that the record does not know is passed over.
    Files().Replace(path, EncodeStringStream(R"({"FreeHintCount": 8, "FromALaterVersion": 1})"));
    EXPECT_TRUE(LoadFrameworkSettings(Settings()));
    EXPECT_EQ(Settings().FreeHintCount, 8);
    EXPECT_EQ(Settings().LevelOrderKey, "Späť");
}

TEST_F(SettingsRecord, AFetchAfterTheTimeOutStillReachesTheRecordAndTheFile) {
    remote->fetchSeconds = 6;
    remote->values = {{"FirstRatingThreshold", "7"}};
    StartFramework();
    // Start-up has stopped waiting before the 6 seconds are over, so the shipped 36 still holds.
    // The 3 seconds that follow take the clock past the end of the fetch.
    EXPECT_EQ(Settings().firstRatingThreshold, 36);

    Advance(3);
    EXPECT_EQ(Settings().firstRatingThreshold, 7);
    EXPECT_EQ(DecodeStringStream(*Files().Read(path)), ToJson(Settings()));
}

TEST_F(SettingsRecord, AnUnreadableFileIsKeptAsideAndWrittenAnew) {
    // From the empty file to a number one above the int range, each of these is refused as a
    // whole. In the fourth, FreeHintCount is fine and LevelOrderKey has the wrong type, yet the 8
    // must not stay behind.
    for (const std::string& bytes :
         {""s, "{}"s, EncodeStringStream("[}"), EncodeStringStream(R"({"FreeHintCount": 8, "LevelOrderKey": 5})"),
          EncodeStringStream(R"({"FreeHintCount": 2147483648})")}) {
        Relaunch();
        Files().Replace(path, bytes);
        StartFramework();
        EXPECT_EQ(Settings().FreeHintCount, 3);
        EXPECT_EQ(Files().Read(path + ".bad"), bytes);
        EXPECT_EQ(DecodeStringStream(*Files().Read(path)), ToJson(Settings()));
        // The next round must find its own bytes here, not those of the round before.
        disk.Remove(path + ".bad");
    }
    EXPECT_TRUE(Logged("The settings file cannot be read"));
}

TEST_F(SettingsRecord, AFileThatNamesAnotherFirstSceneKeepsTheRestInOneLine) {
    // A scene that does not exist, the loading scene itself, and no name at all. For each of them
    // just this one field falls back to the shipped value, so the file does not count as
    // unreadable and no ".bad" copy is made.
    for (const char* scene : {"Nowhere", "Loading", ""}) {
        Relaunch();
        Files().Replace(
            path, EncodeStringStream(fmt::format(
                      R"({{"SceneToLoadOnReady": "{}", "FreeHintCount": 8, "LevelOrderKey": "Fetched"}})", scene)));
        // The count of lines below is for one round.
        logLines.clear();
        StartFramework();
        EXPECT_EQ(Settings().SceneToLoadOnReady, EMPTY_SCENE);
        EXPECT_EQ(Settings().FreeHintCount, 8);
        EXPECT_EQ(Settings().LevelOrderKey, "Fetched");
        EXPECT_FALSE(Files().Read(path + ".bad"));
        EXPECT_EQ(DecodeStringStream(*Files().Read(path)), ToJson(Settings()));
        EXPECT_EQ(std::ranges::count_if(
                      logLines, [](const std::string& line) { return line.find("settings file") != line.npos; }),
                  1)
            << testing::PrintToString(logLines);
    }
    EXPECT_TRUE(Logged("the shipped \"" + std::string(EMPTY_SCENE) + "\" is used"));
}

TEST_F(SettingsRecord, ADamagedFileDoesNotSpillItsKeysIntoTheLog) {
    // The raw control character makes the JSON invalid. It follows 19 characters up to the space,
    // a quote and the six letters of the value, which puts it in column 27. The log may name that
    // place but not quote the text around it.
    Files().Replace(path, EncodeStringStream("{\"NetworkCAppKey\": \"SECRET\x01\"}"));
    EXPECT_FALSE(LoadFrameworkSettings(Settings()));
    EXPECT_TRUE(Logged("line 1, column 27"));
    EXPECT_FALSE(Logged("SECRET"));
}

TEST_F(SettingsRecord, AFailedSaveLeavesAWholeFile) {
    Settings().Save();
    Settings().FreeHintCount = 4;
    // Each round lets a later disk call of the save fail, and the file must be readable after
    // every one. The loop ends when `call` is higher than the number of calls a save makes:
    // nothing fails then, and the new value has to be in the file.
    for (int call = 1;; ++call) {
        disk.FailCall(call);
        Settings().Save();
        // Disarmed before the load, so that a failure still pending cannot strike the reading
        // instead.
        const bool hasFailed = disk.Disarm();
        KivoFrameworkSettings stored = Settings();
        ASSERT_TRUE(LoadFrameworkSettings(stored)) << "call " << call;
        if (!hasFailed) {
            EXPECT_EQ(stored.FreeHintCount, 4);
            break;
        }
    }
    EXPECT_TRUE(Logged("The settings file cannot be written"));
}

TEST_F(SettingsRecord, ARemoteValueIsTakenOnlyWhereItFits) {
    struct Case {
        const char* key;
        const char* remote;
        const char* result;
    };
    // `result` is what the field holds afterwards. 4294967301 is 2^32 + 5 and would turn into 5 if
    // its upper bits were cut off; it has to be refused instead.
    const Case cases[] = {
        {"FreeHintCount", "-12", "-12"},
        {"FreeHintCount", "-2147483648", "-2147483648"},
        {"FreeHintCount", "2147483648", "0"},
        {"FreeHintCount", "4294967301", "0"},
        {"FreeHintCount", "2.5", "0"},
        {"FreeHintCount", "many", "0"},
        {"interstitialFrequency", "0.1", "0.1"},
        {"interstitialFrequency", "1e300", "30"},
        {"interstitialFrequency", "nan", "30"},
        {"IsAppRaterEnabled", "Off", "False"},
        {"IsAppRaterEnabled", "perhaps", "True"},
        {"ShowAdOnWrongClick", "YES", "True"},
    };
    for (const auto& [key, value, result] : cases) {
        KivoFrameworkSettings record;
        NameMap<std::string> expected = GetConfigValues(record);
        // A case counts as refused when its result equals the default of a new record. An accepted
        // value in the table must therefore differ from the default: "-12" replaces "0" and must
        // not be logged, while "many" leaves "0" and must be.
        const bool isRefused = std::exchange(expected.at(key), result) == result;
        Relaunch();
        logLines.clear();
        remote->values = {{key, value}, {"SceneToLoadOnReady", "has no remote key"}};
        remote->Activate();

        SetConfigValues(record);
        EXPECT_EQ(GetConfigValues(record), expected) << key << " = " << value;
        EXPECT_EQ(Logged("is ignored"), isRefused) << key << " = " << value;
        // The scene to load cannot be set remotely, even if the service sends a value under its
        // name.
        EXPECT_EQ(record.SceneToLoadOnReady, "");
    }
    EXPECT_THAT(GetConfigValues(Settings()), testing::SizeIs(22));
}

TEST_F(SettingsRecord, ValidationNamesEveryFieldThatARuleRefuses) {
    EXPECT_TRUE(Settings().Validate());
    // The allowed range is 1 to 64 with both ends included. The loop leaves 65 in place, which
    // causes the last line of the message below.
    for (const auto& [value, isValid] : {std::pair{-1, false}, {0, false}, {1, true}, {64, true}, {65, false}}) {
        Settings().AttributionKeys.ConversionList.back().ValueToSend.iOS = value;
        EXPECT_EQ(Settings().Validate(), isValid) << value;
    }
    Settings().AdUnitDetails.RewardedVideoAdUnit.iOS = "";
    // Missing from the message, because the platform is still iOS; after the switch to Android the
    // same field is reported. A nested record such as AdUnitDetails is named as a whole, not by
    // its inner field.
    Settings().NetworkAAppId.android = "";
    Settings().NetworkDSdkKey = "";
    Settings().AttributionKeys.ConversionList.front().EventToken.iOS = "";
    EXPECT_FALSE(Settings().Validate());
    EXPECT_EQ(logLines.back(), "KivoFrameworkSettings is invalid! Please check\n"
                               "--KivoFrameworkSettings\n"
                               "----The AdUnitDetails is empty or null.\n"
                               "----The NetworkDSdkKey is empty or null.\n"
                               "----The AttributionKeys is empty or null.\n"
                               "----The AttributionKeys does not fit given conditions\n");

    Device().platform = Platform::Android;
    EXPECT_FALSE(Settings().Validate());
    EXPECT_TRUE(Logged("The NetworkAAppId is empty"));
    EXPECT_THAT(Validation::KivoValidationExtension::KivoValidate<KivoFrameworkSettings>(nullptr).Errors(),
                ElementsAre(Pair("Object Validation", ElementsAre("Object is null."))));
}

TEST_F(SettingsRecord, AnImportTakesTheFirstRowOfEachSlotAndClearsTheOthers) {
    // An empty platform fills the iOS slot, names match when they contain the expected words, and
    // a fifth column is ignored. The first iOS event and the first Android event form one entry,
    // with the numbers at the end of their names as values. The spare Android event has no partner
    // and is dropped.
    ASSERT_TRUE(Import("Type,Data,Platform,Value\r\n"
                       "Mediation Live,Banner,,first\r\n"
                       "\r\n"
                       "Mediation Live,Banner,iOS,second,ignored\r\n"
                       "The Mediation Live units,A Banner,Android 14,third\r\n"
                       "Network C,App Key,Android,key\r\n"
                       "Attribution,Kivo_Event_5,iOS,five\r\n"
                       "Attribution,Kivo_Event_6,Android,six\r\n"
                       "Attribution,Kivo_Event_7,Android,spare\r\n"));
    EXPECT_EQ(Settings().AdUnitDetails.BannerAdUnit.iOS, "first");
    EXPECT_EQ(Settings().AdUnitDetails.BannerAdUnit.android, "third");
    EXPECT_EQ(Settings().TestAdUnitDetails.BannerAdUnit.iOS, "");
    EXPECT_EQ(Settings().NetworkCAppKey, "key");
    EXPECT_EQ(Settings().NetworkCAppId.android, "");
    ASSERT_THAT(Settings().AttributionKeys.ConversionList, testing::SizeIs(1));
    const ConversionDetails& entry = Settings().AttributionKeys.ConversionList[0];
    EXPECT_EQ(std::tie(entry.ValueToSend.iOS, entry.ValueToSend.android), std::tuple(5, 6));
    EXPECT_EQ(std::tie(entry.EventToken.iOS, entry.EventToken.android), std::tuple("five", "six"));
}

TEST_F(SettingsRecord, AMissingOrMalformedTableChangesNothing) {
    const std::string before = ToJson(Settings());
    EXPECT_FALSE(Settings().ParseFromCsv());
    EXPECT_TRUE(Logged("CSV File is null."));

    const std::string header = "Type,Data,Platform,Value\n";
    // Blank lines count towards the line number. In the fourth case an iOS event lacks its Android
    // partner, and that is an error, unlike a spare Android event. The valid Network A row before
    // it must not reach the record either.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1:"},
        {"\nType,Data,Platform\n", "line 2:"},
        {header + "\nNetwork A,App ID,iOS\n", "line 3:"},
        {header + "Network A,App ID,iOS,a\nAttribution,Kivo_Event_1,iOS,t\n", "line 3:"},
        {header + "Attribution,Kivo_Event_1,iOS,t\nAttribution,Kivo_Event_1x,Android,t\n", "line 3:"},
        {header + "Attribution,Kivo_Event_,iOS,t\nAttribution,Kivo_Event_1,Android,t\n", "line 2:"},
    };
    for (const auto& [table, place] : cases) {
        EXPECT_FALSE(Import(table)) << table;
        EXPECT_THAT(logLines.back(), testing::StartsWith(place)) << table;
    }
    EXPECT_EQ(ToJson(Settings()), before);
}

} // namespace
