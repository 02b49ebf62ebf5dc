// What one key costs as the readout grows, and what a long mixed run of keys
// costs. Typing should stay flat: a digit on a 100,000-character readout
// ought to cost no more than twice a digit on a 10-character one.

#include "calculator_engine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Keys are timed in samples of this many presses, the same everywhere, so
// the two clock reads around a sample weigh the same on every figure.
constexpr int KeysPerSample = 8;

constexpr std::array<std::string_view, 10> Digits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

enum class Entry { Whole, Fraction };

CalculatorEngine MakeEngine()
{
    return CalculatorEngine([](const std::string&, const std::string&) {}, [] { return std::string("."); });
}

// A number being typed whose readout is `length` characters long: "1234." or
// "1.234", the separator included.
CalculatorEngine Typed(std::size_t length, Entry entry)
{
    CalculatorEngine engine = MakeEngine();
    engine.PressNumber("1");
    if (entry == Entry::Fraction)
        engine.PressDecimal();
    for (std::size_t i = engine.ReadoutText().size(); i < length; ++i)
        engine.PressNumber(Digits[i % Digits.size()]);
    return engine;
}

double Seconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// One engine takes key after key; when its readout has grown by 1 % (or by
// one sample for short ones) it is put back to the prepared length outside
// the timed part, so every figure is for a readout within that much of its
// nominal length.
template <typename Press>
void TimeTyping(benchmark::State& state, const CalculatorEngine& prepared, Press press)
{
    const std::size_t length = prepared.ReadoutText().size();
    const std::size_t limit = length + std::max<std::size_t>(length / 100, KeysPerSample);
    CalculatorEngine engine = prepared;
    while (state.KeepRunningBatch(KeysPerSample)) {
        if (engine.ReadoutText().size() + KeysPerSample > limit)
            engine = prepared;
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < KeysPerSample; ++i)
            press(engine, i);
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(Seconds(start, end));
    }
    benchmark::DoNotOptimize(engine.ReadoutText().data());
    state.counters["readout_chars"] = double(length);
}

void DigitKey(benchmark::State& state, Entry entry)
{
    TimeTyping(state, Typed(std::size_t(state.range(0)), entry),
               [](CalculatorEngine& engine, int i) { engine.PressNumber(Digits[std::size_t(i)]); });
}

void DecimalKey(benchmark::State& state)
{
    TimeTyping(state, Typed(std::size_t(state.range(0)), Entry::Whole),
               [](CalculatorEngine& engine, int) { engine.PressDecimal(); });
}

// An operator key changes the state for good, so every press gets an engine
// of its own, copied from the prepared one outside the timed part.
void TimeFreshKeys(benchmark::State& state, const CalculatorEngine& prepared, std::string_view caption)
{
    std::vector<CalculatorEngine> engines(KeysPerSample, prepared);
    while (state.KeepRunningBatch(KeysPerSample)) {
        for (CalculatorEngine& engine : engines)
            engine = prepared;
        const Clock::time_point start = Clock::now();
        for (CalculatorEngine& engine : engines)
            engine.PressOperator(caption);
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(Seconds(start, end));
    }
    benchmark::DoNotOptimize(engines.front().ReadoutText().data());
    state.counters["readout_chars"] = double(prepared.ReadoutText().size());
}

// "+" after a long first number: it is only taken as the first operand.
void OperatorTakesOperand(benchmark::State& state)
{
    TimeFreshKeys(state, Typed(std::size_t(state.range(0)), Entry::Fraction), "+");
}

// "=" after 2 + a long second number: both are read as numbers and added.
// Fractions keep a long number inside the double range.
void OperatorEvaluates(benchmark::State& state)
{
    CalculatorEngine prepared = MakeEngine();
    prepared.PressNumber("2");
    prepared.PressOperator("+");
    prepared.PressNumber("1");
    prepared.PressDecimal();
    for (std::size_t i = prepared.ReadoutText().size(); i < std::size_t(state.range(0)); ++i)
        prepared.PressNumber(Digits[i % Digits.size()]);
    TimeFreshKeys(state, prepared, "=");
}

struct Key {
    enum class Kind { Number, Decimal, Operator, Percent, Cancel, CancelEntry } kind;
    std::string_view caption;
};

// Sums as a user types them, with every key in use, a negative number, a
// division by zero and numbers of up to a few dozen digits; a fixed seed
// makes the run the same every time.
std::vector<Key> MixedKeys(std::size_t count)
{
    constexpr std::array<std::string_view, 5> Operators{"+", "-", "X", "/", "="};
    std::minstd_rand random(20240606);
    auto below = [&](unsigned n) { return unsigned(random() % n); };
    std::vector<Key> keys;
    keys.reserve(count + 64);
    while (keys.size() < count) {
        const unsigned digits = 1 + below(below(8) == 0 ? 40 : 6);
        for (unsigned i = 0; i < digits; ++i) {
            if (i == digits / 2 && below(3) == 0)
                keys.push_back({Key::Kind::Decimal, "."});
            keys.push_back({Key::Kind::Number, Digits[below(10)]});
        }
        switch (below(20)) {
        case 0: keys.push_back({Key::Kind::Percent, "%"}); break;
        case 1: keys.push_back({Key::Kind::CancelEntry, "CE"}); break;
        case 2: keys.push_back({Key::Kind::Cancel, "C"}); break;
        case 3:
            keys.push_back({Key::Kind::Operator, "/"});
            keys.push_back({Key::Kind::Number, "0"});
            keys.push_back({Key::Kind::Operator, "="});
            break;
        case 4:
            keys.push_back({Key::Kind::Operator, "X"});
            keys.push_back({Key::Kind::Operator, "-"});
            break;
        default: keys.push_back({Key::Kind::Operator, Operators[below(Operators.size())]}); break;
        }
    }
    return keys;
}

void MixedSequence(benchmark::State& state)
{
    const std::vector<Key> keys = MixedKeys(std::size_t(state.range(0)));
    std::size_t warnings = 0;
    CalculatorEngine engine([&](const std::string&, const std::string&) { ++warnings; },
                            [] { return std::string("."); });
    for (auto _ : state) {
        engine.PressCancel();
        for (const Key& key : keys) {
            switch (key.kind) {
            case Key::Kind::Number: engine.PressNumber(key.caption); break;
            case Key::Kind::Decimal: engine.PressDecimal(); break;
            case Key::Kind::Operator: engine.PressOperator(key.caption); break;
            case Key::Kind::Percent: engine.PressPercent(); break;
            case Key::Kind::Cancel: engine.PressCancel(); break;
            case Key::Kind::CancelEntry: engine.PressCancelEntry(); break;
            }
        }
        benchmark::DoNotOptimize(engine.ReadoutText().data());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(keys.size() + 1));
    state.counters["keys"] = double(keys.size() + 1);
    state.counters["warnings_per_run"] = double(warnings) / double(state.iterations());
}

constexpr long Short = 10;
constexpr long Long = 1'000;
constexpr long Huge = 100'000;

}  // namespace

BENCHMARK_CAPTURE(DigitKey, whole, Entry::Whole)
    ->Arg(Short)->Arg(Long)->Arg(Huge)->UseManualTime();
BENCHMARK_CAPTURE(DigitKey, fraction, Entry::Fraction)
    ->Arg(Short)->Arg(Long)->Arg(Huge)->UseManualTime();
BENCHMARK(DecimalKey)->Arg(Short)->Arg(Long)->Arg(Huge)->UseManualTime();
// Its timed part is so short that reaching the usual timed total would take
// minutes of copying the prepared engine outside it; a fixed count is plenty.
BENCHMARK(OperatorTakesOperand)->Arg(Short)->Arg(Long)->Arg(Huge)->UseManualTime()->Iterations(KeysPerSample * 20'000);
BENCHMARK(OperatorEvaluates)->Arg(Short)->Arg(Long)->Arg(Huge)->UseManualTime();
BENCHMARK(MixedSequence)->Arg(10'000);

BENCHMARK_MAIN();
