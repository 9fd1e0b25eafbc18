/*
 * Runs the tutorial service over scripted steps and checks the order of tutorials, the completion
 * callbacks, the start records in the save and the analytics events. StartTutorial only queues;
 * Tick starts a queued sequence if none is running, updates it in the same call and, once it is
 * complete, clears it and runs its callback. The fixture's Start passes a callback that adds the
 * name to completed, while journal shows which steps were called. The start records belong to the
 * save state, so they outlive a service that a test replaces.
 */
#include "Common/Tutorials/TutorialService.h"

#include "TutorialTestSteps.h"
#include "game/Common/Analytics/AnalyticsTestApp.h"

#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Tutorials::TutorialSequenceData;
using Common::Tutorials::TutorialService;
using engine::core::LogLevel;
using testing_tutorials::FakeConditionService;
using testing_tutorials::Journal;
using testing_tutorials::ScriptedStepData;
using testing_tutorials::StepScript;
using Calls = std::vector<std::string>;

struct TutorialServiceTest : testing::Test {
    // Real analytics over recording providers, so the tutorial events are seen as sent.
    AnalyticsTesting::AnalyticsTestApp analytics;
    // This reference and the next point into analytics, which therefore has to be declared before
    // them. The service under test is built over the same two providers.
    Infrastructure::AssetProvider& assets = *analytics.Assets;
    Common::Save::GameStateProvider& stateProvider = analytics.State;
    FakeConditionService conditions;
    engine::di::Container container;
    engine::core::RecordingLog log;
    Journal journal;
    // Three scripts, so Sequence takes the step numbers 0 to 2.
    StepScript scripts[3];
    std::unique_ptr<TutorialService> service;
    std::vector<std::string> completed;

    void SetUp() override {
        // The container offers the same fake that the service is given directly, so both ways lead
        // to one Answer and one count.
        container.BindInstanceInterfaces<Core::Conditions::IConditionService>(conditions);
        service = MakeService();
    }
    // Makes a new service over the unchanged save state. A test that calls it again plays the next
    // scene of the same save.
    [[nodiscard]] std::unique_ptr<TutorialService> MakeService() {
        return std::make_unique<TutorialService>(assets, stateProvider, conditions, container, *analytics.Proxy);
    }
    // The sequence names the product provider got under the event's name, in order.
    [[nodiscard]] std::vector<std::string> Sent(const char* eventName) const {
        std::vector<std::string> names;
        for (const auto& [name, fields] : analytics.Product.Events) {
            // Events of other names are passed over, and one without a "sequence" field adds
            // nothing.
            if (name != eventName) continue;
            for (const auto& [field, value] : fields) {
                if (field == "sequence") names.push_back(std::get<std::string>(value));
            }
        }
        return names;
    }
    // Each number picks both the letter and the script: {0, 1} gives A over scripts[0] and B over
    // scripts[1].
    std::shared_ptr<TutorialSequenceData> Sequence(std::vector<int> steps) {
        auto data = std::make_shared<TutorialSequenceData>();
        for (int i : steps) {
            data->Steps.push_back(std::make_shared<ScriptedStepData>(std::string(1, static_cast<char>('A' + i)),
                                                                     scripts[i], journal));
        }
        return data;
    }
    void Start(const std::string& name, std::shared_ptr<TutorialSequenceData> data) {
        // The name is captured by copy, because the callback runs in a later tick, when the
        // argument may be gone.
        service->StartTutorial(name, std::move(data), [this, name] { completed.push_back(name); });
    }
    std::vector<std::string>& SentStarts() {
        return stateProvider.State().TutorialState.SendStartSequenceAnalyticsEvents;
    }
};

TEST_F(TutorialServiceTest, StartedSequenceWaitsForTheTickAndIsUpdatedInIt) {
    Start("First", Sequence({0}));
    EXPECT_TRUE(service->HasTutorial());
    EXPECT_TRUE(journal.Calls.empty()) << "nothing starts before the next tick";
    service->Tick();
    // The tick that starts the sequence also updates it, so the completion test follows the start
    // at once.
    EXPECT_EQ(journal.Calls, (Calls{"A.Start", "A.IsCompleted"}));
    EXPECT_EQ(SentStarts(), (std::vector<std::string>{"First"}));

    scripts[0].Completed = true;
    service->Tick();
    EXPECT_EQ(completed, (std::vector<std::string>{"First"}));
    EXPECT_FALSE(service->HasTutorial());
    EXPECT_EQ(journal.Calls.back(), "A.Clear") << "a finished sequence is cleared";
}

TEST_F(TutorialServiceTest, TwoTutorialsRunOneAfterTheOther) {
    Start("First", Sequence({0}));
    Start("Second", Sequence({1}));
    service->Tick();
    EXPECT_EQ(journal.Calls, (Calls{"A.Start", "A.IsCompleted"}));
    scripts[0].Completed = true;
    service->Tick();
    EXPECT_EQ(completed, (std::vector<std::string>{"First"}));
    // The tick that ends the first tutorial leaves the second in the queue; B starts in the next
    // one.
    EXPECT_TRUE(service->HasTutorial());
    journal.Calls.clear();
    service->Tick();
    EXPECT_EQ(journal.Calls, (Calls{"B.Start", "B.IsCompleted"}));
}

TEST_F(TutorialServiceTest, EmptySequenceCompletesInTheTickThatStartsIt) {
    Start("Empty", Sequence({}));
    service->Tick();
    EXPECT_EQ(completed, (std::vector<std::string>{"Empty"}));
    EXPECT_EQ(SentStarts(), (std::vector<std::string>{"Empty"}));
    EXPECT_FALSE(service->HasTutorial());
}

TEST_F(TutorialServiceTest, StartIsRecordedOncePerSaveWhileEveryRunCompletes) {
    for (int scene = 0; scene < 2; ++scene) {
        // The service is replaced but the save state stays, so the second run finds "Again"
        // already recorded and adds no second entry.
        service = MakeService();
        Start("Again", Sequence({}));
        service->Tick();
    }
    EXPECT_EQ(completed.size(), 2U);
    EXPECT_EQ(SentStarts(), (std::vector<std::string>{"Again"}));
}

TEST_F(TutorialServiceTest, StartEventGoesOutOncePerSaveAndTheEndEventAtEveryCompletion) {
    using Common::Analytics::ProxyAnalyticsService;
    // Three scenes of one save: the tutorial runs to its end twice and is left unfinished once.
    for (int scene = 0; scene < 3; ++scene) {
        SCOPED_TRACE(scene);
        service = MakeService();
        // A fresh script answers not completed, so the tutorial is still running after the first
        // tick of every scene.
        scripts[0] = {};
        Start("FirstEquip", Sequence({0}));
        service->Tick();
        // The list holds one name in all three scenes: the first sends the event, the later ones
        // find the start recorded in the save.
        EXPECT_EQ(Sent(ProxyAnalyticsService::StartTutorialSequenceEventName), (std::vector<std::string>{"FirstEquip"}));
        // Scene 1 is the unfinished run: Dispose drops the tutorial and no end event goes out.
        // Scenes 0 and 2 complete, which gives the two end events below.
        if (scene == 1) {
            service->Dispose();
            continue;
        }
        scripts[0].Completed = true;
        service->Tick();
    }
    EXPECT_EQ(Sent(ProxyAnalyticsService::EndTutorialSequenceEventName),
              (std::vector<std::string>{"FirstEquip", "FirstEquip"}));
    // Another tutorial of the same save has its own start.
    Start("FirstBuyTalent", Sequence({}));
    service->Tick();
    EXPECT_EQ(Sent(ProxyAnalyticsService::StartTutorialSequenceEventName),
              (std::vector<std::string>{"FirstEquip", "FirstBuyTalent"}));
    EXPECT_EQ(Sent(ProxyAnalyticsService::EndTutorialSequenceEventName),
              (std::vector<std::string>{"FirstEquip", "FirstEquip", "FirstBuyTalent"}));
}

TEST_F(TutorialServiceTest, TrueForceCompleteConditionCompletesInTheSameTick) {
    auto data = Sequence({0, 1});
    data->ForceCompleteCondition = std::make_shared<testing_tutorials::AnyCondition>();
    conditions.Answer = true;
    Start("Forced", data);
    service->Tick();
    // A is started even though the condition is true from the beginning, and is then stopped
    // without being asked for completion. B is cleared without having run.
    EXPECT_EQ(journal.Calls, (Calls{"A.Start", "A.Stop", "A.Clear", "B.Clear"}));
    EXPECT_EQ(completed, (std::vector<std::string>{"Forced"}));
}

TEST_F(TutorialServiceTest, AbsentSequenceDataIsLoggedWithTheTutorialAndQueuesNothing) {
    service->StartTutorial("FirstEquip", nullptr, [this] { completed.push_back("FirstEquip"); });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FirstEquip"));
    EXPECT_FALSE(service->HasTutorial());
    // Nothing was queued, so this tick neither calls back nor records a start.
    service->Tick();
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(SentStarts().empty());
}

TEST_F(TutorialServiceTest, ForceStopDropsEverythingWithoutCompleting) {
    Start("Running", Sequence({0}));
    Start("Queued", Sequence({1}));
    service->Tick();
    journal.Calls.clear();
    service->ForceStopTutorials();
    EXPECT_EQ(journal.Calls, (Calls{"A.Stop", "A.Clear"})) << "queued steps are never set up";
    EXPECT_FALSE(service->HasTutorial());
    // If the sequence were still held, this would complete it in the next tick and run the
    // callback.
    scripts[0].Completed = true;
    service->Tick();
    EXPECT_TRUE(completed.empty());
}

// A step granting the complete-tutorial reward stops the tutorials from inside its own call.
struct InsideCase {
    const char* Name;
    // True stops from inside A.Start, false from inside A.IsCompleted.
    bool FromStart;
};

TEST_F(TutorialServiceTest, ForceStopFromInsideTheRunningStepLeavesTheSequenceAliveForItsCall) {
    const InsideCase cases[] = {{"from the step's start", true}, {"from the step's completion test", false}};
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.Calls.clear();
        completed.clear();
        scripts[0] = {};
        // This runs while the step's own function is still executing. If the service destroyed the
        // sequence at once, the call would return into freed objects.
        const auto stop = [this] { service->ForceStopTutorials(); };
        if (c.FromStart) {
            scripts[0].OnStart = stop;
        } else {
            scripts[0].OnIsCompleted = stop;
        }
        // With A completed the sequence would normally go on to B, so a missing B.Start shows that
        // the stop took effect.
        scripts[0].Completed = true;
        Start("Inside", Sequence({0, 1}));
        Start("Queued", Sequence({2}));
        service->Tick();
        EXPECT_FALSE(service->HasTutorial());
        EXPECT_TRUE(completed.empty()) << "no completion after a stop";
        for (const std::string& call : journal.Calls) {
            EXPECT_NE(call, "B.Start") << "the stopped sequence moves no further";
            EXPECT_NE(call.substr(0, 1), "C");
        }
        // Another tick shows that the queued tutorial was dropped as well and not just put off.
        service->Tick();
        EXPECT_TRUE(completed.empty());
    }
}

TEST_F(TutorialServiceTest, DisposeDropsTheTutorialsWithoutStoppingTheStep) {
    Start("Running", Sequence({0}));
    service->Tick();
    journal.Calls.clear();
    service->Dispose();
    // A forced stop would give A.Stop before A.Clear; Dispose goes straight to the clearing.
    EXPECT_EQ(journal.Calls, (Calls{"A.Clear"}));
    EXPECT_FALSE(service->HasTutorial());
}

TEST_F(TutorialServiceTest, CallbackMayStartTheNextTutorial) {
    // The callback queues a tutorial while Tick is still at work. The new entry must survive the
    // removal of the finished one, and it runs in the next tick.
    service->StartTutorial("First", Sequence({}), [this] {
        completed.push_back("First");
        Start("Next", Sequence({}));
    });
    service->Tick();
    EXPECT_TRUE(service->HasTutorial());
    service->Tick();
    EXPECT_EQ(completed, (std::vector<std::string>{"First", "Next"}));
}

} // namespace
