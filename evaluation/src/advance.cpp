// Where z stands after many advances, without walking them one by one.
//
// z advances by z + 0.000001, rounded to nearest. While z and every sum it
// takes stay in one binade, |z| in [2^e, 2^(e+1)), z lies on the grid of
// u = 2^(e-52) and each advance adds the same D = round(0.000001 / u) units,
// unless 0.000001 / u lies exactly half-way between two whole numbers (then
// the last bit of z decides; only the binade of 2^-19 has such ties). So the
// z after k advances inside the binade is a product and a sum of whole
// numbers; the advances that cross from one binade to the next are walked.
#include <cmath>
#include <cstdint>

#include "integrali/evaluation.h"
#include "rectangle_sum.h"

namespace integrali {

double avanza(double z, std::int64_t passi) noexcept {
    constexpr std::int64_t basso = std::int64_t{1} << 52;
    constexpr std::int64_t alto = std::int64_t{1} << 53;
    while (passi > 0) {
        // Far from 0, where the units are coarse enough to count.
        const int e = (std::isfinite(z) && z != 0.0) ? std::ilogb(z) : -2000;
        const double per_passo = e >= -900 ? std::ldexp(detail::kPasso, 52 - e) : 0x1p60;
        const double d = std::nearbyint(per_passo);
        if (per_passo < 0x1p40 && std::fabs(per_passo - d) != 0.5) {
            const auto unita = static_cast<std::int64_t>(d);
            const auto k = static_cast<std::int64_t>(std::ldexp(z, 52 - e));  // |k| in [2^52, 2^53)
            // The advance gives z back, and so every later one: z stands for good.
            // (At -2^e the sum falls into the finer binade below and may move.)
            if (unita == 0 && k != -basso) return z;
            // Advances whose result stays strictly inside the binade, where each
            // exact sum z + 0.000001 lies inside it too.
            const std::int64_t spazio =
                unita == 0 ? 0 : (k > 0 ? (alto - 1 - k) / unita : (-basso - 1 - k) / unita);
            const std::int64_t salto = spazio < passi ? spazio : passi;
            if (salto > 0) {
                z = std::ldexp(static_cast<double>(k + salto * unita), e - 52);
                passi -= salto;
                continue;
            }
        }
        // Near a binade's end, near 0, or at a tie: one advance as the loop takes it.
        z = z + detail::kPasso;
        --passi;
    }
    return z;
}

}  // namespace integrali
