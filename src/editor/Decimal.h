#pragma once
// An exact decimal number of any length, for the sums of the editor and the
// calculator: users add amounts like 0.1 and 0.2 and expect 0.30, not the
// nearest binary fraction. Sums, differences and products are exact; a quotient
// is rounded to kDivisionDecimals decimals (half away from zero).

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace folivo {

class Decimal final {
public:
    static constexpr int kDivisionDecimals = 30;

    Decimal() = default;
    static Decimal fromInt(long long value);
    // "-12.50", "7.", ".5", "+3": an optional sign, digits with at most one "."
    // and at least one digit; nothing else (no blanks, no exponent).
    static std::optional<Decimal> parse(QStringView text);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }
    // Decimals held (trailing zeros included, as typed).
    int scale() const { return m_scale; }

    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    Decimal operator*(const Decimal &other) const;
    Decimal operator-() const;
    Decimal &operator+=(const Decimal &other) { return *this = *this + other; }
    // The quotient rounded to kDivisionDecimals decimals; nullopt for a divisor of 0.
    std::optional<Decimal> dividedBy(const Decimal &divisor) const;
    // Rounded half away from zero to the given number of decimals (0 or more).
    Decimal rounded(int decimals) const;
    int compare(const Decimal &other) const;
    bool operator==(const Decimal &other) const { return compare(other) == 0; }

    // Written with exactly decimals decimals (rounded half away from zero), the
    // given decimal point and, when group is not empty, group between each three
    // digits of the integral part. No sign for a number that rounds to 0.
    QString toText(int decimals, QStringView point = u".", QStringView group = {}) const;
    // Enough digits to carry the exact value ("." as the point, no trailing zeros).
    QString toPlainText() const;
    // The nearest double, for places that only need an approximation.
    double toDouble() const;

private:
    // magnitude = digits (least significant first, no leading zeros; empty for 0) / 10^scale
    std::vector<std::uint8_t> m_digits;
    int m_scale = 0;
    bool m_negative = false;

    void normalize();
    Decimal withScale(int scale) const; // only raises the scale
    static int compareMagnitude(const std::vector<std::uint8_t> &a, const std::vector<std::uint8_t> &b);
    static std::vector<std::uint8_t> addMagnitude(const std::vector<std::uint8_t> &a,
                                                  const std::vector<std::uint8_t> &b);
    // a - b with a >= b
    static std::vector<std::uint8_t> subtractMagnitude(const std::vector<std::uint8_t> &a,
                                                       const std::vector<std::uint8_t> &b);
};

} // namespace folivo
