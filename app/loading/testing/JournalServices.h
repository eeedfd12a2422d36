/*
 * Test doubles for the daily, daily goals, quiz and classes services that write into one shared
 * Journal, so a test can check the order of calls across services. Plain methods add one entry,
 * while asynchronous loads go through Journal::Load, which adds one at the start and one at the
 * end. The doubles hold the journal by reference, so it has to outlive them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "services/classes/ClassesDataService.h"
#include "services/daily/DailyService.h"
#include "services/dailygoals/DailyGoalsService.h"
#include "services/quiz/QuizDataService.h"

namespace Client::Loading::testing {

// One list of what the start-up asked of the switchable services, in call order. A load named in gates
// waits until the test opens its gate.
struct Journal {
    std::vector<std::string> calls;
    // Keyed by the exact call text, such as "goals load". A gate has to be in place before its
    // load starts, because Load looks it up once.
    std::map<std::string, engine::TaskCompletionSource<>> gates;

    // The text is taken by value, as it is needed again after the wait. Without a gate, "quiz
    // cache" is followed at once by "quiz cache done".
    engine::Task<> Load(std::string call) {
        calls.push_back(call);
        auto gate = gates.find(call);
        if (gate != gates.end())
            co_await gate->second.GetTask();
        calls.push_back(call + " done");
    }
    // A call without a gate makes at() throw, so a misspelt name shows up instead of leaving a
    // load waiting.
    void Open(const std::string& call) { gates.at(call).TrySetResult(); }
};

class JournalDailyService final : public Scripts::DataManger::Services::DailyService {
  public:
    explicit JournalDailyService(Journal& journal)
        : DailyService(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
          _journal(journal) {}
    engine::Task<> LoadLocalDataAsync() override { return _journal.Load("daily load"); }

  private:
    Journal& _journal;
};

class JournalDailyGoalsService final : public Scripts::DataManger::Services::DailyGoalsService {
  public:
    explicit JournalDailyGoalsService(Journal& journal)
        : DailyGoalsService(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
          _journal(journal) {}
    void Dispose() override { _journal.calls.push_back("goals dispose"); }
    engine::Task<> LoadDataAsync() override { return _journal.Load("goals load"); }
    void AddListeners() override { _journal.calls.push_back("goals listeners"); }

  private:
    Journal& _journal;
};

class JournalQuizDataService final : public Scripts::DataManger::Services::QuizDataService {
  public:
    explicit JournalQuizDataService(Journal& journal)
        : QuizDataService(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), _journal(journal) {}
    void LoadData() override { _journal.calls.push_back("quiz data"); }
    engine::Task<> LoadCachedDataAsync() override { return _journal.Load("quiz cache"); }

  private:
    Journal& _journal;
};

class JournalClassesDataService final : public Scripts::DataManger::Services::ClassesDataService {
  public:
    explicit JournalClassesDataService(Journal& journal) : _journal(journal) {}
    void Dispose() override { _journal.calls.push_back("classes dispose"); }
    void LoadData() override { _journal.calls.push_back("classes data"); }
    void AddFetchRemoteListeners() override { _journal.calls.push_back("classes listeners"); }

  private:
    Journal& _journal;
};

}  // namespace Client::Loading::testing
