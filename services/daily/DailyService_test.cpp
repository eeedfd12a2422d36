#include "services/daily/DailyService.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tools/KeyTranslation.h"

namespace Client::Scripts::DataManger::Services {
namespace {

// A daily service whose chosen date the test sets.
class DatedDailyService final : public DailyService {
  public:
    explicit DatedDailyService(engine::DateTime date) : _date(date) {}
    engine::DateTime CurrentDate() const override { return _date; }

  private:
    engine::DateTime _date;
};

// Knows one month name; any other key gives itself.
class MonthName final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    MonthName(std::string key, std::string name) : _key(std::move(key)), _name(std::move(name)) {}
    std::string TranslateKey(std::string_view key, bool) override {
        return key == _key ? _name : std::string(key);
    }

  private:
    std::string _key;
    std::string _name;
};

// The daily screens title the chosen date with the month of the game language, cut to three characters
// whatever their bytes; the month keys count from 0.
TEST(DailyServiceTest, TheDateTitleShortensTheTranslatedMonth) {
    struct Case {
        engine::DateTime date;
        std::string monthKey;
        std::string monthName;
        std::string title;
    };
    for (const Case& c : {Case{{2026, 3, 5}, "month_2", "March", "Mar 5, 2026"},
                          Case{{2026, 1, 31}, "month_0", "январь", "янв 31, 2026"},
                          Case{{2027, 12, 1}, "month_11", "Dez", "Dez 1, 2027"}}) {
        SCOPED_TRACE(c.title);
        MonthName name(c.monthKey, c.monthName);
        Orvanta::Core::Tools::ScopedKeyTranslator installed(name);
        EXPECT_EQ(DatedDailyService(c.date).GetCurrentDailyDateTitle(), c.title);
    }
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
