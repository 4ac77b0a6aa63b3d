#pragma once

#include <cmath>

namespace quillmark {

/// The sum of a changing set of finite numbers, kept without walking them. It does not drift, however long
/// the terms keep changing, and it is exactly 0 whenever they all are.
class RunningSum {
public:
    /// One term changes. A new term changes from 0, and one that leaves changes to 0.
    void replace(double from, double to) {
        if (from == to) return;
        count(from, -1);
        count(to, +1);
    }

    double value() const { return ordinary_.value() + huge_.value() * kHuge; }

private:
    // No real figure comes near this. One absurd price would still swallow the digits of every other term, or
    // overflow, for good; so such terms are summed apart, scaled down.
    static constexpr double kHuge = 0x1p60;

    /// Carries the rounding error of every step along.
    struct Compensated {
        void count(double term, int direction) {
            terms += direction;
            if (terms == 0) {
                *this = {};
                return;
            }
            const double addend = term * direction;
            const double next = sum + addend;
            const double taken = next - sum;
            error += (sum - (next - taken)) + (addend - taken);
            sum = next;
        }

        double value() const { return sum + error; }

        double sum = 0;
        double error = 0;
        int terms = 0;
    };

    void count(double term, int direction) {
        if (std::abs(term) >= kHuge) {
            huge_.count(term / kHuge, direction);
        } else if (term != 0) {
            ordinary_.count(term, direction);
        }
    }

    Compensated ordinary_;
    Compensated huge_;
};

}  // namespace quillmark
