/*
 * Builds nine regular expressions: an eight-letter sequence or its reverse complement, then eight
 * variants that replace one letter with the other three.
 */
#include "core/utils/Variants.h"

namespace Game::Variants {

std::array<std::string, 9> variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

} // namespace Game::Variants
