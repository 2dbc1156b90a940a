/*
 * Plugs the targets into libFuzzer. Start-up picks one target from the first argument and keeps it
 * in `chosen`, which every later input is run against. New inputs come from libFuzzer's own
 * mutation or from swapping one number in the text for an extreme one.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/Core/Random.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/fuzz/Targets.h"

namespace {

const Fuzz::Target* chosen = nullptr;

/// Changing bytes seldom turns a number into one at the edge of its type, and leaves the JSON around it whole.
bool MakeANumberExtreme(std::string& text, Engine::Generator& chance) {
    constexpr const char* Extremes[] = {
        "0",          "-1",    "7",    "999",   "100000", "2147483647", "-2147483648",         "2147483646",
        "4294967296", "1e-40", "3e38", "-3e38", "1e308",  "null",       "9223372036854775807", "-9223372036854775808"};
    // The search begins at a random offset and doesn't wrap, so it can fail though numbers stand
    // earlier. It can also land inside one: from offset 2, `12345` keeps its `12` and loses `345`.
    const size_t start = text.find_first_of("-0123456789", chance.Between(0, static_cast<int>(text.size())));
    if (start == text.npos) return false;
    const size_t end = text.find_first_not_of("-0123456789.e", start);
    // When the number ends the text, `end` is `npos`, and `replace` cuts the oversized length to
    // what is left.
    text.replace(start, end - start, Extremes[chance.Between(0, std::size(Extremes) - 1)]);
    return true;
}

}  // namespace

extern "C" {

size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t capacity);

// libFuzzer leaves flags with two dashes alone.
int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        if (*count > 1 && (*arguments)[1] == std::string("--").append(target.name)) chosen = &target;
    }
    if (chosen) return 0;
    std::fputs("usage: honeyrill-fuzz TARGET [libFuzzer's flags and folders]\ntargets:", stderr);
    for (const Fuzz::Target& target : Fuzz::Targets()) std::fprintf(stderr, " --%s", std::string(target.name).c_str());
    std::fputs("\n", stderr);
    std::exit(EXIT_FAILURE);
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The temporary folder object lives until the full expression ends, so it outlasts `Run`, and
    // each input gets its own.
    chosen->Run({reinterpret_cast<const char*>(data), size}, Testing::TemporaryFolder().Path());
    return 0;
}

size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    Engine::Generator chance(seed);
    std::string text(reinterpret_cast<const char*>(data), size);
    // The edit is made on a copy, so when it fails or outgrows `capacity`, libFuzzer still mutates
    // the untouched input.
    if (chance.Value() < 0.6f || !MakeANumberExtreme(text, chance) || text.size() > capacity) {
        return LLVMFuzzerMutate(data, size, capacity);
    }
    std::ranges::copy(text, data);
    return text.size();
}

}  // extern "C"
