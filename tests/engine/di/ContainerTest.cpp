/*
 * Checks the dependency container: binding kinds, shared instances built on demand, frame
 * callbacks, disposal order, fresh objects, child containers and error messages. Services such as
 * Probe write their constructor, callbacks and destructor into a Journal they receive by
 * reference, so a test can compare one list of events with the expected order. The usual path is
 * to bind, call Start, run the frame callbacks and Dispose. The fixture supplies Root with a
 * Journal already bound; tests that must control a container's whole life make their own.
 */
#include "engine/di/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A named namespace, so that the demangled names in error messages are predictable.
namespace containertest {

using engine::di::BindError;
using engine::di::Container;
using engine::di::Deps;
using engine::di::IDisposable;
using engine::di::IFixedTickable;
using engine::di::IInitializable;
using engine::di::ILateTickable;
using engine::di::ITickable;
using engine::di::ResolveError;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the test services did, in order, as "<letter>.<event>".
struct Journal {
    std::vector<std::string> Lines;
};

// A service named by a letter that takes exactly the callbacks it derives from and notes each call.
// The same-named members override the callbacks of whichever bases are present.
template <char Letter, class... Callbacks>
class Probe : public Callbacks... {
public:
    using Deps = engine::di::Deps<Journal>;
    // The container finds the constructor's arguments through the Deps alias, which lists the
    // parameter types in order. A Journal must therefore be bound, here or in a parent, before a
    // probe can be built.
    explicit Probe(Journal& journal) : _journal(journal) { Note("ctor"); }
    ~Probe() { Note("dtor"); }
    // A copy would write a dtor line without a ctor line and spoil the recorded order.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // These can't be marked override, since that would not compile for a probe whose base list
    // lacks the callback. In such a probe the method is an ordinary one that the container does
    // not call.
    void Initialize() { Note("Initialize"); }
    void Tick() { Note("Tick"); }
    void LateTick() { Note("LateTick"); }
    void FixedTick() { Note("FixedTick"); }
    void Dispose() { Note("Dispose"); }

private:
    // The letter is turned into a string first: adding a char to a const char* would move the
    // pointer instead of joining text.
    void Note(const char* event) { _journal.Lines.push_back(std::string(1, Letter) + "." + event); }

    Journal& _journal;
};

using AllCallbacks = Probe<'S', IInitializable, ITickable, ILateTickable, IFixedTickable, IDisposable>;

class IService {
public:
    virtual ~IService() = default;
    [[nodiscard]] virtual int Value() const = 0;
};

// Has one interface and all five callbacks, so the same class can go through each binding kind and
// the binding alone decides what is reachable and what gets called. Its Interfaces alias names the
// types that BindInterfacesAndSelf exposes besides the class itself. It writes bare event names,
// without the letter that Probe adds.
class FullService final : public IService,
                          public IInitializable,
                          public ITickable,
                          public ILateTickable,
                          public IFixedTickable,
                          public IDisposable {
public:
    using Deps = engine::di::Deps<Journal>;
    using Interfaces = engine::di::Interfaces<IService>;
    explicit FullService(Journal& journal) : _journal(journal) { _journal.Lines.push_back("ctor"); }
    ~FullService() override { _journal.Lines.push_back("dtor"); }
    FullService(const FullService&) = delete;
    FullService& operator=(const FullService&) = delete;

    [[nodiscard]] int Value() const override { return 7; }
    // Lets the owned-instance case build a second service on the same journal, since a Bind
    // function is handed only the container and the external service.
    [[nodiscard]] Journal& Notes() const { return _journal; }
    void Initialize() override { _journal.Lines.push_back("Initialize"); }
    void Tick() override { _journal.Lines.push_back("Tick"); }
    void LateTick() override { _journal.Lines.push_back("LateTick"); }
    void FixedTick() override { _journal.Lines.push_back("FixedTick"); }
    void Dispose() override { _journal.Lines.push_back("Dispose"); }

private:
    Journal& _journal;
};

// Occupies IService in the double-binding test, so that FullService clashes on its interface while
// its own type is still free.
class OtherService final : public IService {
public:
    [[nodiscard]] int Value() const override { return 1; }
};

class ContainerTest : public ::testing::Test {
protected:
    // Bound by reference, so the fixture keeps ownership and a test can read Log after Root has
    // been disposed.
    void SetUp() override { Root.BindInstance<Journal>(Log); }

    // Starts, runs one frame of every callback and disposes.
    void RunLifetime(Container& container) {
        // Start has to come first, because frame callbacks do nothing before it. Dispose also
        // destroys the services that the container built, so their dtor lines are in the journal
        // when this returns.
        container.Start();
        container.Tick();
        container.LateTick();
        container.FixedTick();
        container.Dispose();
    }

    // Declared before Root and so destroyed after it: services still alive in Root write to the
    // journal while the container is being destroyed.
    Journal Log;
    Container Root;
};

// ---- Binding kinds -------------------------------------------------------------------------------

TEST_F(ContainerTest, EachBindingKindIsReachableUnderItsTypesAndTakesOnlyItsCallbacks) {
    struct Case {
        const char* Kind;
        std::function<void(Container&, FullService& external)> Bind;
        bool UnderSelf;
        bool UnderInterface;
        // The lines expected after binding. "ctor" appears only where the container builds the
        // object itself, and "dtor" only where it owns the object.
        std::vector<std::string> Lifetime;
    };
    const std::vector<std::string> allCallbacks{"Initialize", "Tick", "LateTick", "FixedTick", "Dispose"};
    const std::vector<std::string> ownedAllCallbacks{"ctor",      "Initialize", "Tick", "LateTick",
                                                     "FixedTick", "Dispose",    "dtor"};
    // Plain Bind and BindInterfaceTo run no callbacks, although FullService has all five.
    // BindInstanceInterfaces is given only ITickable among the callbacks, yet the instance gets
    // all of them. The owned instance is constructed while binding, before the journal is cleared,
    // so only its dtor line is left.
    const std::vector<Case> cases{
        {"Bind", [](Container& c, FullService&) { c.Bind<FullService>(); }, true, false, {"ctor", "dtor"}},
        {"BindInterfacesAndSelf", [](Container& c, FullService&) { c.BindInterfacesAndSelf<FullService>(); }, true,
         true, ownedAllCallbacks},
        {"BindInterfaceTo", [](Container& c, FullService&) { c.BindInterfaceTo<IService, FullService>(); }, false,
         true, {"ctor", "dtor"}},
        {"BindInstanceInterfaces",
         [](Container& c, FullService& external) { c.BindInstanceInterfaces<IService, ITickable>(external); }, false,
         true, allCallbacks},
        {"BindInstance by reference", [](Container& c, FullService& external) { c.BindInstance<FullService>(external); },
         true, false, {}},
        {"BindInstance owned",
         [](Container& c, FullService& external) {
             c.BindInstance<FullService>(std::make_unique<FullService>(external.Notes()));
         },
         true, false, {"dtor"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Kind);
        Journal journal;
        // Declared before the container so that it outlives it; the kinds that bind it by
        // reference leave its lifetime to this scope.
        FullService external(journal);
        Container container;
        container.BindInstance<Journal>(journal);
        test.Bind(container, external);
        // Drops the ctor lines of the external service and of the owned instance, both written
        // before Start.
        journal.Lines.clear();

        container.Start();
        EXPECT_EQ(container.HasBinding<FullService>(), test.UnderSelf);
        EXPECT_EQ(container.HasBinding<IService>(), test.UnderInterface);
        FullService* self = container.TryResolve<FullService>();
        IService* service = container.TryResolve<IService>();
        EXPECT_EQ(self != nullptr, test.UnderSelf);
        EXPECT_EQ(service != nullptr, test.UnderInterface);
        // Both are set only for BindInterfacesAndSelf, where the two types must lead to one
        // object. The cast adjusts the pointer to the IService base before the comparison.
        if (self && service) {
            EXPECT_EQ(static_cast<IService*>(self), service);
        }
        if (service) {
            EXPECT_EQ(service->Value(), 7);
        }
        container.Tick();
        container.LateTick();
        container.FixedTick();
        container.Dispose();
        // Read while the container and the external service still exist, so the dtor lines can
        // come only from Dispose.
        EXPECT_EQ(journal.Lines, test.Lifetime);
    }
}

class Counted {
public:
    Counted() { ++Made; }
    // Shared by the whole process and raised by other tests too, so a test that reads it must set
    // it to 0 first.
    static inline int Made = 0;
};

class FirstUser {
public:
    using Deps = engine::di::Deps<Counted>;
    explicit FirstUser(Counted& counted) : Used(counted) {}
    Counted& Used;
};

// Reaches Counted along two paths, directly and through FirstUser, which would expose a container
// that builds one instance per request.
class SecondUser {
public:
    using Deps = engine::di::Deps<Counted, FirstUser>;
    SecondUser(Counted& counted, FirstUser& first) : Used(counted), First(first) {}
    Counted& Used;
    FirstUser& First;
};

TEST_F(ContainerTest, EveryoneWhoAsksSharesTheOneInstance) {
    Counted::Made = 0;
    Root.Bind<Counted>();
    Root.Bind<FirstUser>();
    Root.Bind<SecondUser>();

    // This one call builds the whole chain. The later Resolve calls must return the same objects,
    // which is why addresses are compared, not values.
    auto& second = Root.Resolve<SecondUser>();
    EXPECT_EQ(&second.Used, &Root.Resolve<Counted>());
    EXPECT_EQ(&second.First, &Root.Resolve<FirstUser>());
    EXPECT_EQ(&second.First.Used, &second.Used);
    EXPECT_EQ(&Root.Resolve<SecondUser>(), &second);
    EXPECT_EQ(Counted::Made, 1);
}

// ---- Lifecycle -----------------------------------------------------------------------------------

TEST_F(ContainerTest, StartBuildsCallbackTakersInBindingOrderBeforeTheFirstInitialize) {
    Root.Bind<Probe<'L', ITickable>>();  // plain binding: callbacks ignored, so built only on request
    Root.BindInterfacesAndSelf<Probe<'A', IInitializable>>();
    Root.BindInterfacesAndSelf<Probe<'P'>>();  // takes no callback: stays lazy
    Root.BindInterfacesAndSelf<Probe<'D', IDisposable>>();
    Root.BindInterfacesAndSelf<Probe<'T', ITickable, IInitializable>>();

    Root.Start();
    // Both constructors and Initialize calls follow binding order, but the last constructor runs
    // before the first Initialize. An Initialize can therefore use services that were bound after
    // its own.
    EXPECT_THAT(Log.Lines, ElementsAre("A.ctor", "D.ctor", "T.ctor", "A.Initialize", "T.Initialize"));

    Log.Lines.clear();
    Root.Tick();
    EXPECT_THAT(Log.Lines, ElementsAre("T.Tick"));
}

TEST_F(ContainerTest, FrameCallbacksRunInBindingOrderAndOnlyAfterStart) {
    Root.BindInterfacesAndSelf<Probe<'A', IInitializable, ITickable, ILateTickable, IFixedTickable>>();
    Root.BindInterfacesAndSelf<Probe<'B', ITickable, IFixedTickable>>();
    Root.BindInterfacesAndSelf<Probe<'C', IInitializable, ILateTickable>>();

    Root.Tick();
    Root.LateTick();
    Root.FixedTick();
    // The early calls must not build anything either: a ctor line would show up here.
    EXPECT_THAT(Log.Lines, IsEmpty());

    RunLifetime(Root);
    // Destruction runs backwards through the build order. There are no Dispose lines, because none
    // of the three derives from IDisposable.
    EXPECT_THAT(Log.Lines, ElementsAre("A.ctor", "B.ctor", "C.ctor", "A.Initialize", "C.Initialize", "A.Tick",
                                       "B.Tick", "A.LateTick", "C.LateTick", "A.FixedTick", "B.FixedTick", "C.dtor",
                                       "B.dtor", "A.dtor"));
}

TEST_F(ContainerTest, CallbackOrderNamesTheTakersOfEachCallbackInBindingOrder) {
    using A = Probe<'A', IInitializable, ITickable>;
    using B = Probe<'B', ITickable, IFixedTickable>;
    Root.BindInterfacesAndSelf<A>();
    Root.Bind<Probe<'N', ITickable>>();  // own type only: no callbacks
    Root.BindInterfacesAndSelf<B>();
    Root.Start();
    // Uses the engine's own spelling of the types, so the test does not depend on how a compiler
    // writes out template arguments.
    const std::string a = engine::di::TypeName<A>();
    const std::string b = engine::di::TypeName<B>();
    using Callback = Container::Callback;
    EXPECT_THAT(Root.CallbackOrder(Callback::Initialize), ElementsAre(a));
    EXPECT_THAT(Root.CallbackOrder(Callback::Tick), ElementsAre(a, b));
    EXPECT_THAT(Root.CallbackOrder(Callback::LateTick), IsEmpty());
    EXPECT_THAT(Root.CallbackOrder(Callback::FixedTick), ElementsAre(b));
    EXPECT_THAT(Root.CallbackOrder(Callback::Dispose), IsEmpty());
}

class FailingInitialize final : public IInitializable {
public:
    void Initialize() override { throw std::runtime_error("no save slot"); }
};

TEST_F(ContainerTest, ThrowingInitializeStopsTheLaterOnesAndPropagates) {
    Root.BindInterfacesAndSelf<Probe<'A', IInitializable>>();
    Root.BindInterfacesAndSelf<FailingInitialize>();
    Root.BindInterfacesAndSelf<Probe<'C', IInitializable>>();

    // EXPECT_THROW checks only the type, so the inner catch compares the message and rethrows for
    // the outer check.
    EXPECT_THROW(
        {
            try {
                Root.Start();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "no save slot");
                throw;
            }
        },
        std::runtime_error);
    // C was constructed, because building is finished before the first Initialize, but it is never
    // initialized after the failure.
    EXPECT_THAT(Log.Lines, ElementsAre("A.ctor", "C.ctor", "A.Initialize"));
}

// Notes the call before throwing, so the journal shows where in the order the failure came. It
// writes no line for its constructor or destructor.
class DisposeLast final : public IDisposable {
public:
    using Deps = engine::di::Deps<Journal>;
    explicit DisposeLast(Journal& journal) : _journal(journal) {}
    void Dispose() override {
        _journal.Lines.push_back("thrower.Dispose");
        throw std::runtime_error("disk full");
    }

private:
    Journal& _journal;
};

TEST_F(ContainerTest, DisposeRunsInReverseBindingOrderThenDestroysNewestFirstOnce) {
    // A container may be ended by Dispose or just by its destructor, and both ways must give the
    // same list. The container is a local so that it can be destroyed while the journal is still
    // readable.
    for (const bool explicitDispose : {true, false}) {
        SCOPED_TRACE(explicitDispose ? "Dispose then destructor" : "destructor only");
        Journal journal;
        auto container = std::make_unique<Container>();
        container->BindInstance<Journal>(journal);
        container->Bind<Probe<'L'>>();  // bound first, built last
        container->BindInterfacesAndSelf<Probe<'A', IDisposable>>();
        container->BindInterfacesAndSelf<Probe<'C', IDisposable>>();
        container->Start();
        (void)container->Resolve<Probe<'L'>>();
        journal.Lines.clear();

        if (explicitDispose) {
            container->Dispose();
            // The second call, and the destructor after it, must add no lines.
            container->Dispose();
        }
        container.reset();
        // Two different orders meet here. Dispose goes backwards through the bindings: C, then A.
        // Destruction goes backwards through construction: A, C and L were built in that order, so
        // L goes first although it was bound first.
        EXPECT_THAT(journal.Lines, ElementsAre("C.Dispose", "A.Dispose", "L.dtor", "C.dtor", "A.dtor"));
    }
}

TEST_F(ContainerTest, AThrowingDisposeDoesNotSkipTheOthersAndIsRethrown) {
    Root.BindInterfacesAndSelf<Probe<'A', IDisposable>>();
    Root.BindInterfacesAndSelf<DisposeLast>();
    Root.Start();

    EXPECT_THROW(Root.Dispose(), std::runtime_error);
    // The thrower was bound last and so is disposed first. A is still disposed and destroyed
    // before the exception leaves Dispose.
    EXPECT_THAT(Log.Lines, ElementsAre("A.ctor", "thrower.Dispose", "A.Dispose", "A.dtor"));
    using Disposer = Probe<'A', IDisposable>;
    // A disposed container refuses to resolve, even a type that was bound and built before.
    EXPECT_THROW((void)Root.Resolve<Disposer>(), std::logic_error);
}

// ---- Instantiate ---------------------------------------------------------------------------------

TEST_F(ContainerTest, InstantiateMakesAFreshUnboundObjectWithoutCallbacksEachCall) {
    Root.Bind<Counted>();
    Root.Start();

    using Ticker = Probe<'I', ITickable>;
    auto first = Root.Instantiate<Ticker>();
    auto second = Root.Instantiate<Ticker>();
    // The result is held in a shared_ptr. As all three owners stay alive, no dtor line appears in
    // the list below.
    std::shared_ptr<Ticker> shared = Root.InstantiateShared<Ticker>();
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(shared.get(), first.get());
    EXPECT_FALSE(Root.HasBinding<Ticker>());
    // Start has already run, so a registered ticker would write a line here. Objects from
    // Instantiate belong to the caller and get no callbacks.
    Root.Tick();
    EXPECT_THAT(Log.Lines, ElementsAre("I.ctor", "I.ctor", "I.ctor"));

    const auto userA = Root.Instantiate<FirstUser>();
    const auto userB = Root.Instantiate<FirstUser>();
    EXPECT_NE(userA.get(), userB.get());
    // Only the requested object is new; its dependencies are the shared, bound instances.
    EXPECT_EQ(&userA->Used, &userB->Used);
    EXPECT_EQ(&userA->Used, &Root.Resolve<Counted>());
}

// ---- Children ------------------------------------------------------------------------------------

struct Setting {
    // Tells which container supplied the setting: "project" for the parent, "scene" for the child.
    std::string Source;
};

class UsesSetting {
public:
    using Deps = engine::di::Deps<Setting>;
    explicit UsesSetting(Setting& setting) : Used(setting) {}
    Setting& Used;
};

TEST_F(ContainerTest, ChildLooksInItselfFirstAndBuildsParentBindingsInTheParent) {
    Root.BindInstance<Setting>(std::make_unique<Setting>(Setting{"project"}));
    Root.Bind<UsesSetting>();
    auto child = Root.CreateChild();
    child->BindInstance<Setting>(std::make_unique<Setting>(Setting{"scene"}));
    child->Bind<Counted>();

    EXPECT_EQ(child->Resolve<Setting>().Source, "scene");
    // UsesSetting is bound in the parent, so it gets the parent's Setting even when the child asks
    // for it. Otherwise the one shared instance would depend on which child asked first, and could
    // hold a reference into a child that is destroyed before it.
    EXPECT_EQ(child->Resolve<UsesSetting>().Used.Source, "project");
    EXPECT_EQ(&child->Resolve<UsesSetting>(), &Root.Resolve<UsesSetting>());
    EXPECT_EQ(&child->Resolve<Journal>(), &Log);
    EXPECT_TRUE(child->HasBinding<Journal>());
    // Lookup goes from child to parent and never down.
    EXPECT_FALSE(Root.HasBinding<Counted>());
    EXPECT_EQ(Root.TryResolve<Counted>(), nullptr);

    // Instantiate resolves from the container it is called on.
    EXPECT_EQ(child->Instantiate<UsesSetting>()->Used.Source, "scene");
}

TEST_F(ContainerTest, ParentBindingCannotUseAServiceOnlyTheChildHas) {
    Root.Bind<UsesSetting>();
    auto child = Root.CreateChild();
    child->BindInstance<Setting>(std::make_unique<Setting>(Setting{"scene"}));

    try {
        (void)child->Resolve<UsesSetting>();
        ADD_FAILURE() << "expected a ResolveError";
    } catch (const ResolveError& error) {
        // The child has a Setting, but the search for a parent binding's dependencies starts in
        // the parent, so the error is the same as if no child existed.
        EXPECT_STREQ(error.what(), "No binding for containertest::Setting (needed by containertest::UsesSetting)");
    }
}

TEST_F(ContainerTest, ChildLifecycleTouchesOnlyItsOwnBindings) {
    Root.BindInterfacesAndSelf<Probe<'P', IInitializable, ITickable, IDisposable>>();
    Root.Start();
    auto child = Root.CreateChild();
    child->BindInterfacesAndSelf<Probe<'C', IInitializable, ITickable, IDisposable>>();
    Log.Lines.clear();

    child->Start();
    child->Tick();
    // Destroying the child disposes and destroys its own services only. P writes no Dispose or
    // dtor line and still ticks afterwards.
    child.reset();
    Root.Tick();
    EXPECT_THAT(Log.Lines, ElementsAre("C.ctor", "C.Initialize", "C.Tick", "C.Dispose", "C.dtor", "P.Tick"));
}

// ---- Container as a dependency -------------------------------------------------------------------

class NeedsScope {
public:
    using Deps = engine::di::Deps<Container>;
    // No test binds Container: a container supplies itself for this dependency.
    explicit NeedsScope(Container& scope) : Scope(scope) {}
    Container& Scope;
};

// A second type with the same needs, so that the parent and the child can each build one from a
// binding of their own.
class NeedsScopeToo : public NeedsScope {
public:
    using Deps = engine::di::Deps<Container>;
    using NeedsScope::NeedsScope;
};

TEST_F(ContainerTest, ContainerDependencyIsTheContainerThatBuildsTheObject) {
    Root.Bind<NeedsScope>();
    auto child = Root.CreateChild();
    child->Bind<NeedsScopeToo>();

    EXPECT_EQ(&child->Resolve<NeedsScope>().Scope, &Root);
    EXPECT_EQ(&child->Resolve<NeedsScopeToo>().Scope, child.get());
    // NeedsScope is bound in Root, but Instantiate ignores that binding and builds the object from
    // the child, so the scope is the child.
    EXPECT_EQ(&child->Instantiate<NeedsScope>()->Scope, child.get());
    EXPECT_EQ(&child->Resolve<Container>(), child.get());
}

// ---- Errors --------------------------------------------------------------------------------------

class IFoo {
public:
    // Left unbound by every test, which makes it the missing dependency at the end of the chains
    // below.
    virtual ~IFoo() = default;
};

class Bar {
public:
    using Deps = engine::di::Deps<IFoo>;
    explicit Bar(IFoo& /*foo*/) {}
};

// Counted comes first and resolves without trouble, so it must be off the chain again by the time
// Bar fails. The message names Bar and Baz, not Counted.
class Baz {
public:
    using Deps = engine::di::Deps<Counted, Bar>;
    Baz(Counted& /*counted*/, Bar& /*bar*/) {}
};

// The forward declaration is enough for CycleA, which only names the type and takes a reference to
// it.
class CycleB;

class CycleA {
public:
    using Deps = engine::di::Deps<CycleB>;
    explicit CycleA(CycleB& /*b*/) {}
};

class CycleB {
public:
    using Deps = engine::di::Deps<CycleA>;
    explicit CycleB(CycleA& /*a*/) {}
};

// Takes a callback, so the child's Start builds it and runs into the cycle from outside. It is not
// part of the loop, and the expected message begins at CycleA without naming it.
class StartsCycle final : public IInitializable {
public:
    using Deps = engine::di::Deps<CycleA>;
    explicit StartsCycle(CycleA& /*a*/) {}
    void Initialize() override {}
};

TEST_F(ContainerTest, ResolveErrorsNameTheWholeChain) {
    Root.Bind<Counted>();
    Root.Bind<Bar>();
    Root.Bind<Baz>();
    Root.Bind<CycleA>();
    Root.Bind<CycleB>();
    auto child = Root.CreateChild();
    child->BindInterfacesAndSelf<StartsCycle>();

    struct Case {
        const char* What;
        std::function<void()> Resolve;
        std::string Message;
    };
    // A missing binding lists its users from the nearest outwards, while a cycle is written in
    // dependency order and ends with the type that closes it. TryResolve gives null only for a
    // type without a binding; when a bound type lacks a dependency, it throws like Resolve.
    const std::vector<Case> cases{
        {"missing at the top", [&] { (void)Root.Resolve<IFoo>(); }, "No binding for containertest::IFoo"},
        {"missing two levels down", [&] { (void)Root.Resolve<Baz>(); },
         "No binding for containertest::IFoo (needed by containertest::Bar <- containertest::Baz)"},
        {"missing under Instantiate", [&] { (void)child->Instantiate<Bar>(); },
         "No binding for containertest::IFoo (needed by containertest::Bar)"},
        {"cycle", [&] { (void)Root.Resolve<CycleA>(); },
         "Dependency cycle: containertest::CycleA -> containertest::CycleB -> containertest::CycleA"},
        {"cycle entered from a child's Start", [&] { child->Start(); },
         "Dependency cycle: containertest::CycleA -> containertest::CycleB -> containertest::CycleA"},
        {"bound but broken is not absent", [&] { (void)Root.TryResolve<Bar>(); },
         "No binding for containertest::IFoo (needed by containertest::Bar)"},
    };
    // Each case runs twice: a failure must leave no stale chain behind for the next message.
    for (int round = 0; round < 2; ++round) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.What);
            try {
                test.Resolve();
                // Reached only if the case did not throw. It records the failure and lets the
                // remaining cases run.
                ADD_FAILURE() << "expected a ResolveError";
            } catch (const ResolveError& error) {
                EXPECT_EQ(error.what(), test.Message);
            }
        }
    }
    EXPECT_EQ(Root.TryResolve<IFoo>(), nullptr);
}

TEST_F(ContainerTest, BindingATypeTwiceInOneContainerThrowsNamingItAndChangesNothing) {
    struct Case {
        const char* What;
        std::function<void(Container&)> First;
        std::function<void(Container&)> Second;
        std::string Named;
    };
    // In the last case FullService itself is not bound yet, but its interface is. The clash on
    // IService must refuse the whole binding, its own type included.
    const std::vector<Case> cases{
        {"same kind", [](Container& c) { c.Bind<Counted>(); }, [](Container& c) { c.Bind<Counted>(); },
         "containertest::Counted"},
        {"instance over a binding", [](Container& c) { c.Bind<Setting>(); },
         [](Container& c) { c.BindInstance<Setting>(std::make_unique<Setting>()); }, "containertest::Setting"},
        {"interface of a later binding",
         [](Container& c) { c.BindInterfaceTo<IService, OtherService>(); },
         [](Container& c) { c.BindInterfacesAndSelf<FullService>(); }, "containertest::IService"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        // A new container for each case, so that the only clash is the one between First and
        // Second.
        Container container;
        container.BindInstance<Journal>(Log);
        test.First(container);
        try {
            test.Second(container);
            ADD_FAILURE() << "expected a BindError";
        } catch (const BindError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(test.Named));
        }
        // A rejected binding leaves none of its types behind.
        EXPECT_FALSE(container.HasBinding<FullService>());
    }

    // The same type in a child is not a clash: it hides the parent's.
    auto child = Root.CreateChild();
    // Root already holds a Journal from SetUp, so the same call on Root would be refused.
    EXPECT_NO_THROW(child->BindInstance<Journal>(Log));
}

} // namespace containertest
