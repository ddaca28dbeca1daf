// What a host pays for the module. Run by hand: build/release/bin/module_bench

#include <benchmark/benchmark.h>

#include "standin/host/memory_host.h"

namespace {

using Objects = std::vector<std::unique_ptr<CDDObject>>;

struct Session {
    standin::LoadedModule module;
    standin::MemoryHost host{module};
    const std::vector<long> ids = host.itemIds();
};

/// Takes what it is given and keeps nothing, so that only the module's share is measured.
class IdleHost final : public ICalculationHost, public IItemRegistry {
public:
    IMethodContext* createMethodContext(CalculationContext*) override { return nullptr; }
    IItemRegistry* getItemRegistry() override { return this; }
    IErrorReporter* getErrorReporter() override { return nullptr; }
    void registerObject(CDDObject*) override {}
    void putRequestVariables(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void putReplyVariables(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void putVariableSet(CDDDefinition*, CDDDefinitionSet*) override {}
    CDDBlock* getBlock(CalculationContext*, CDDDefinition*) override { return nullptr; }
    CDDObject* getObject(CalculationContext*, CDDDefinition*) override { return nullptr; }
    CDDObject* getMember(CalculationContext*, CDDObject*, CStrPP) override { return nullptr; }
    CDDCommonVariant* getCurrentValue(CalculationContext*, CDDDefinition*) override { return nullptr; }
};

void initAndBuildItems(benchmark::State& state) {
    const standin::LoadedModule module;
    IdleHost host;
    for ([[maybe_unused]] const auto round : state) {
        const std::unique_ptr<IAttributeCalculation> calculator = module.createCalculator();
        calculator->init(&host);
        calculator->buildItems();
    }
}

/// From the registered objects, with the host's answers to every read included.
void attributesOfAllItems(benchmark::State& state) {
    Session session;
    for ([[maybe_unused]] const auto round : state) {
        CalculationContext context;
        for (const long id : session.ids) {
            benchmark::DoNotOptimize(session.host.calculate(id, context));
        }
    }
}

void validityOfAllItems(benchmark::State& state) {
    Session session;
    for ([[maybe_unused]] const auto round : state) {
        CalculationContext context;
        for (const long id : session.ids) {
            benchmark::DoNotOptimize(session.host.validity(id, context));
        }
    }
}

void attributesOfTheUnitList(benchmark::State& state) {
    Session session;
    const long unit = session.host.findItem("func1_AI_out_unit").value();
    for ([[maybe_unused]] const auto round : state) {
        benchmark::DoNotOptimize(session.host.calculate(unit));
    }
}

/// The floor for `attributesOfAllItems`: the same objects come into being, with nothing to work out.
void deepCopyOfAllItems(benchmark::State& state) {
    Session session;
    Objects finished;
    for (const long id : session.ids) {
        finished.push_back(session.host.calculate(id));
    }
    for ([[maybe_unused]] const auto round : state) {
        for (const std::unique_ptr<CDDObject>& object : finished) {
            benchmark::DoNotOptimize(object->clone());
        }
    }
}

BENCHMARK(initAndBuildItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(attributesOfAllItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(validityOfAllItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(attributesOfTheUnitList)->Unit(benchmark::kMicrosecond);
BENCHMARK(deepCopyOfAllItems)->Unit(benchmark::kMicrosecond);

}  // namespace
