/*
 * Checks the fallback rules of the remote values together with the validators and the key cache,
 * without a real platform. Attached turns a Remote record into four getters, and the WithRemote
 * helpers fill just one kind of it. The validators are mostly called directly on such a value, and
 * one test installs a validator in the value to see its verdict change the read. Table rows carry
 * a label or text into the failure message, so a failing row can be told apart.
 */
#include "platform/remoteconfig/RemoteConfigValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/errors/Errors.h"
#include "platform/remoteconfig/RemoteConfigKeyCache.h"
#include "platform/remoteconfig/RemoteValueValidators.h"

namespace Orvanta::RemoteConfig {
namespace {

using V = RemoteValueValidators;

// What the service holds for a value: a reading of each kind, or none.
struct Remote {
    // A kind that a test leaves out stays empty, so its getter reports no value even though it is
    // attached.
    std::optional<std::int32_t> integer{};
    std::optional<float> number{};
    std::optional<std::string> text{};
    std::optional<bool> boolean{};
};

// Each lambda captures its own copy of the record, so the getters stay valid after the parameter
// is gone and in the returned value.
RemoteConfigValue Attached(RemoteConfigValue value, Remote remote) {
    value.InitializeNative([remote] { return remote.integer; }, [remote] { return remote.number; },
                           [remote] { return remote.text; }, [remote] { return remote.boolean; });
    return value;
}

// Passing nullopt means getters that are attached but find nothing, which is a different path from
// a value that never had getters.
RemoteConfigValue IntWithRemote(std::int32_t defaultValue, std::optional<std::int32_t> remote) {
    return Attached(RemoteConfigValue(defaultValue, "key"), {.integer = remote});
}

RemoteConfigValue FloatWithRemote(float defaultValue, std::optional<float> remote) {
    return Attached(RemoteConfigValue(defaultValue, "key"), {.number = remote});
}

RemoteConfigValue TextWithRemote(std::string defaultValue, std::optional<std::string> remote) {
    return Attached(RemoteConfigValue(std::move(defaultValue), "key"), {.text = std::move(remote)});
}

TEST(RemoteValueValidatorsTest, IntegerComparisonsReadTheRemoteIntegerOrTheDefault) {
    struct Case {
        std::int32_t defaultValue;
        std::optional<std::int32_t> remote;
        bool greaterOrEqualZero, greaterThanZero, inZeroToTen;
    };
    // The rows for 0 and 10 pin the range as half-open: 0 is inside and 10 is outside. The row
    // with -1 fails although the default 5 would pass, so the remote value is what gets judged.
    // The last two rows have no remote value and differ only in the default, 5 or -3, which then
    // decides the result.
    const Case cases[] = {
        {5, -1, false, false, false},
        {5, 0, true, false, true},
        {5, 1, true, true, true},
        {5, 9, true, true, true},
        {5, 10, true, true, false},
        {5, std::nullopt, true, true, true},
        {-3, std::nullopt, false, false, false},
    };
    for (const Case& c : cases) {
        const RemoteConfigValue value = IntWithRemote(c.defaultValue, c.remote);
        const std::string label =
            c.remote ? std::to_string(*c.remote) : "default " + std::to_string(c.defaultValue);
        EXPECT_EQ(V::IsGreaterOrEqualThen(value, 0), c.greaterOrEqualZero) << label;
        EXPECT_EQ(V::IsGreaterThen(value, 0), c.greaterThanZero) << label;
        EXPECT_EQ(V::IsRange(value, 0, 10), c.inZeroToTen) << label;
    }
}

TEST(RemoteValueValidatorsTest, NumberComparisonsReadTheRemoteNumberOrTheDefault) {
    struct Case {
        std::optional<float> remote;
        bool greaterOrEqualZero, greaterThanZero, inZeroToOne;
    };
    const Case cases[] = {
        {-0.5f, false, false, false}, {0.0f, true, false, true},         {0.999f, true, true, true},
        {1.0f, true, true, false},    {std::nullopt, true, true, false},  // the default 2
    };
    for (const Case& c : cases) {
        // The default 2 is above zero but outside 0 to 1, so the row without a remote value has a
        // result that shows the default was read.
        const RemoteConfigValue value = FloatWithRemote(2.0f, c.remote);
        const std::string label = c.remote ? std::to_string(*c.remote) : "default";
        EXPECT_EQ(V::IsGreaterOrEqualThen(value, 0.0f), c.greaterOrEqualZero) << label;
        EXPECT_EQ(V::IsGreaterThen(value, 0.0f), c.greaterThanZero) << label;
        EXPECT_EQ(V::IsRange(value, 0.0f, 1.0f), c.inZeroToOne) << label;
    }
}

TEST(RemoteValueValidatorsTest, SplitsCountEmptyPiecesAndTheUndefinedTextReadsAsTheDefault) {
    struct Case {
        std::optional<std::string> remote;  // the default is "x"
        bool byComma, byCommaOrSemicolon, atLeastThreeByComma;
    };
    // A text has one piece more than it has separators, and empty pieces count: "," gives two and
    // ",," gives three, enough for the minimum of three. "a,b;c" has three pieces when both
    // separators apply, but only "a" and "b;c" by comma, so the last column is false.
    const Case cases[] = {
        {"a", false, false, false},
        {"a,b", true, true, false},
        {",", true, true, false},
        {"a;b", false, true, false},
        {",,", true, true, true},
        {"a,b;c", true, true, false},
        {"", false, false, false},
        {std::nullopt, false, false, false},
        {"UNDEFINE_STRING_REMOTE_VALUE", false, false, false},
    };
    for (const Case& c : cases) {
        const RemoteConfigValue value = TextWithRemote("x", c.remote);
        const std::string label = c.remote.value_or("none");
        EXPECT_EQ(V::IsSplitedBy(value, ','), c.byComma) << label;
        EXPECT_EQ(V::IsSplitedBy(value, {',', ';'}), c.byCommaOrSemicolon) << label;
        EXPECT_EQ(V::IsSplitedByWithMinCount(value, 3, ','), c.atLeastThreeByComma) << label;
        // Even a text without a separator is one piece, so a minimum of 0 or 1 holds for every
        // row, the empty text included.
        EXPECT_TRUE(V::IsSplitedByWithMinCount(value, 0, ',')) << label;
        EXPECT_TRUE(V::IsSplitedByWithMinCount(value, 1, ',')) << label;
    }
    // In the table neither "x" nor the undefined text contains a separator, so that row cannot
    // tell which one was read. Here only the default has a comma, so a true result must come from
    // it.
    EXPECT_TRUE(V::IsSplitedBy(TextWithRemote("a,b", "UNDEFINE_STRING_REMOTE_VALUE"), ','))
        << "the validator sees the default text";
}

struct Limits {
    std::int32_t Count = 0;
    std::string Name;
    // Pairs each JSON name with the member it belongs to. The names have to match the keys in the
    // case texts below, or the row with the wrongly typed Count would no longer test a type
    // mismatch.
    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Count", &Limits::Count},
                          engine::json::Field{"Name", &Limits::Name}};
    }
};

TEST(RemoteValueValidatorsTest, JsonIsValidOnlyWhenItReadsAsTheClass) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Parsing alone is not enough: null, the array and the number are well-formed JSON but are not
    // objects, and "three" has the wrong type for Count. The empty object passes, so no field is
    // required.
    const Case cases[] = {
        {R"({"Count": 3, "Name": "a"})", true},
        {"{}", true},
        {"not json", false},
        {"null", false},
        {"[1, 2]", false},
        {"5", false},
        {R"({"Count": "three"})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(V::IsValidJson<Limits>(TextWithRemote("{}", c.text)), c.valid) << c.text;
}

TEST(RemoteConfigValueTest, AnEmptyRemoteTextCountsOnlyWhereTheValueMayBeEmpty) {
    struct Case {
        std::string defaultText;
        bool canBeEmpty;
        std::string expected;
    };
    // The third row leaves the flag false and still expects the empty text, because an empty
    // default grants the permission by itself.
    const Case cases[] = {{"default", false, "default"}, {"default", true, ""}, {"", false, ""}};
    for (const Case& c : cases) {
        const RemoteConfigValue value =
            Attached(RemoteConfigValue(c.defaultText, "key", c.canBeEmpty), {.text = ""});
        EXPECT_EQ(value.GetString(), c.expected) << c.defaultText << " " << c.canBeEmpty;
        // The expected text is empty in exactly the rows where emptiness is allowed, so it doubles
        // as the expected flag.
        EXPECT_EQ(value.CanBeEmpty(), c.expected.empty());
    }
    EXPECT_FALSE(RemoteConfigValue(0, "key", true).CanBeEmpty()) << "only a text may be empty";
}

TEST(RemoteConfigValueTest, AValueTheValidatorRejectsOrThatIsUndefinedReadsAsTheDefault) {
    // Reads the value it is judging: the remote 2 passes, while -2 fails and sends the checked
    // read back to the default 4.
    auto notNegative = [](const RemoteConfigValue& value) { return V::IsGreaterOrEqualThen(value, 0); };
    auto accepted = Attached(RemoteConfigValue(4, "key", notNegative), {.integer = 2});
    auto rejected = Attached(RemoteConfigValue(4, "key", notNegative), {.integer = -2});
    EXPECT_EQ(accepted.GetInt(), 2);
    // Asking for the default skips even a remote value that the validator accepts.
    EXPECT_EQ(accepted.GetInt(true), 4);
    EXPECT_EQ(rejected.GetInt(), 4);
    EXPECT_EQ(rejected.GetRemoteLong(), -2) << "the raw read is not validated";
    EXPECT_FALSE(rejected.IsRemoteInForce());
    EXPECT_EQ(TextWithRemote("a", "UNDEFINE_STRING_REMOTE_VALUE").GetString(), "a");
    EXPECT_EQ(RemoteConfigValue(4, "key").GetInt(), 4) << "no getters attached";
}

TEST(RemoteConfigValueTest, AnIntegerSwitchIsTrueOnlyForOne) {
    struct Case {
        std::optional<std::int32_t> remote;
        bool expected;
    };
    // The remote 2 gives false although the default is 1: a number other than 1 is still a present
    // value, not a reason to fall back. The row without a remote value reads the default 1 and is
    // true.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{std::nullopt, true}})
        EXPECT_EQ(IntWithRemote(1, c.remote).GetBool(), c.expected) << c.remote.value_or(-1);
    // The default is false, so both reads can be true only through the remote boolean.
    auto boolean = Attached(RemoteConfigValue(false, "key"), {.boolean = true});
    EXPECT_TRUE(boolean.GetBool());
    EXPECT_TRUE(boolean.GetRemoteBool());
}

TEST(RemoteConfigValueTest, AReadOfAnotherKindThanTheDefaultFailsEvenWithARemoteValue) {
    // The remote record does hold an integer and a number, so the throws below come from the text
    // default and not from a missing reading.
    auto value = Attached(RemoteConfigValue(std::string("text"), "key"), {.integer = 3, .number = 3.0f});
    EXPECT_THROW(value.GetInt(), engine::InvalidOperationError);
    EXPECT_THROW(value.GetFloat(), engine::InvalidOperationError);
    EXPECT_THROW(value.GetBool(), engine::InvalidOperationError);
}

enum class SampleKey { first_key, second_key };
std::string_view RemoteKeyName(SampleKey key) {
    return key == SampleKey::first_key ? "first_key" : "second_key";
}

TEST(RemoteConfigKeyCacheTest, AMemberGivesItsNameAsOneStringObject) {
    const std::string& first = RemoteConfigKeyCache<SampleKey>::Get(SampleKey::first_key);
    EXPECT_EQ(first, "first_key");
    EXPECT_EQ(RemoteConfigKeyCache<SampleKey>::Get(SampleKey::second_key), "second_key");
    // Comparing addresses shows that the same object is returned, which equal text alone would not
    // prove. The lookup of the second key in between also shows that the earlier reference is not
    // displaced by it.
    EXPECT_EQ(&RemoteConfigKeyCache<SampleKey>::Get(SampleKey::first_key), &first);
}

}  // namespace
}  // namespace Orvanta::RemoteConfig
