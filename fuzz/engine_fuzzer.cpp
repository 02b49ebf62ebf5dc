// libFuzzer entry point: every input is a key sequence (see
// tests/support/key_sequence_checks.h for how bytes become keys), and any
// broken rule is a crash, so that libFuzzer keeps the input and minimises it.

#include "key_sequence_checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const key_sequence::Sequence sequence = key_sequence::Decode({data, size});
    if (const std::optional<std::string> broken = key_sequence::Check(sequence)) {
        std::fprintf(stderr, "broken rule: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
