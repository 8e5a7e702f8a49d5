#include "editor/Decimal.h"

#include <algorithm>

namespace folivo {

using Digits = std::vector<std::uint8_t>;

Decimal Decimal::fromInt(long long value)
{
    Decimal d;
    d.m_negative = value < 0;
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    while (magnitude > 0) {
        d.m_digits.push_back(std::uint8_t(magnitude % 10));
        magnitude /= 10;
    }
    d.normalize();
    return d;
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    Digits mostFirst;
    mostFirst.reserve(size_t(text.size()));
    int scale = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            mostFirst.push_back(std::uint8_t(c - u'0'));
            if (point)
                ++scale;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (mostFirst.empty())
        return std::nullopt;
    Decimal d;
    d.m_digits.assign(mostFirst.rbegin(), mostFirst.rend());
    d.m_scale = scale;
    d.m_negative = negative;
    d.normalize();
    return d;
}

void Decimal::normalize()
{
    while (!m_digits.empty() && m_digits.back() == 0)
        m_digits.pop_back();
    if (m_digits.empty())
        m_negative = false;
}

Decimal Decimal::withScale(int scale) const
{
    if (scale <= m_scale)
        return *this;
    Decimal d = *this;
    if (!d.m_digits.empty())
        d.m_digits.insert(d.m_digits.begin(), size_t(scale - m_scale), std::uint8_t(0));
    d.m_scale = scale;
    return d;
}

int Decimal::compareMagnitude(const Digits &a, const Digits &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Digits Decimal::addMagnitude(const Digits &a, const Digits &b)
{
    Digits out;
    out.reserve(std::max(a.size(), b.size()) + 1);
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int sum = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
        out.push_back(std::uint8_t(sum % 10));
        carry = sum / 10;
    }
    if (carry)
        out.push_back(std::uint8_t(carry));
    return out;
}

Digits Decimal::subtractMagnitude(const Digits &a, const Digits &b)
{
    Digits out;
    out.reserve(a.size());
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int difference = a[i] - (i < b.size() ? b[i] : 0) - borrow;
        borrow = difference < 0 ? 1 : 0;
        out.push_back(std::uint8_t(difference + 10 * borrow));
    }
    while (!out.empty() && out.back() == 0)
        out.pop_back();
    return out;
}

Decimal Decimal::operator+(const Decimal &other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    const Decimal a = withScale(scale);
    const Decimal b = other.withScale(scale);
    Decimal out;
    out.m_scale = scale;
    if (a.m_negative == b.m_negative) {
        out.m_digits = addMagnitude(a.m_digits, b.m_digits);
        out.m_negative = a.m_negative;
    } else if (compareMagnitude(a.m_digits, b.m_digits) >= 0) {
        out.m_digits = subtractMagnitude(a.m_digits, b.m_digits);
        out.m_negative = a.m_negative;
    } else {
        out.m_digits = subtractMagnitude(b.m_digits, a.m_digits);
        out.m_negative = b.m_negative;
    }
    out.normalize();
    return out;
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.m_negative = !d.m_negative;
    d.normalize();
    return d;
}

Decimal Decimal::operator-(const Decimal &other) const { return *this + (-other); }

Decimal Decimal::operator*(const Decimal &other) const
{
    Decimal out;
    out.m_scale = m_scale + other.m_scale;
    if (isZero() || other.isZero())
        return out;
    std::vector<unsigned> work(m_digits.size() + other.m_digits.size() + 1, 0);
    for (size_t i = 0; i < m_digits.size(); ++i) {
        unsigned carry = 0;
        for (size_t j = 0; j < other.m_digits.size(); ++j) {
            const unsigned cell = work[i + j] + unsigned(m_digits[i]) * other.m_digits[j] + carry;
            work[i + j] = cell % 10;
            carry = cell / 10;
        }
        for (size_t k = i + other.m_digits.size(); carry; ++k) {
            const unsigned cell = work[k] + carry;
            work[k] = cell % 10;
            carry = cell / 10;
        }
    }
    out.m_digits.assign(work.begin(), work.end());
    out.m_negative = m_negative != other.m_negative;
    out.normalize();
    return out;
}

std::optional<Decimal> Decimal::dividedBy(const Decimal &divisor) const
{
    if (divisor.isZero())
        return std::nullopt;
    Decimal out;
    out.m_scale = kDivisionDecimals;
    if (isZero())
        return out;
    // this = A / 10^sa, divisor = B / 10^sb: the quotient times 10^(D+1) is
    // A * 10^(sb + D + 1) / (B * 10^sa), taken whole and then rounded by its last digit.
    Digits numerator(size_t(divisor.m_scale + kDivisionDecimals + 1), 0);
    numerator.insert(numerator.end(), m_digits.begin(), m_digits.end());
    Digits denominator(size_t(m_scale), 0);
    denominator.insert(denominator.end(), divisor.m_digits.begin(), divisor.m_digits.end());

    Digits quotientMostFirst;
    quotientMostFirst.reserve(numerator.size());
    Digits remainder;
    for (size_t i = numerator.size(); i-- > 0;) {
        remainder.insert(remainder.begin(), numerator[i]);
        while (!remainder.empty() && remainder.back() == 0)
            remainder.pop_back();
        std::uint8_t count = 0;
        while (compareMagnitude(remainder, denominator) >= 0) {
            remainder = subtractMagnitude(remainder, denominator);
            ++count;
        }
        quotientMostFirst.push_back(count);
    }
    // the last digit only rounds
    const bool roundUp = quotientMostFirst.back() >= 5;
    quotientMostFirst.pop_back();
    Digits quotient(quotientMostFirst.rbegin(), quotientMostFirst.rend());
    if (roundUp)
        quotient = addMagnitude(quotient, Digits{1});
    out.m_digits = std::move(quotient);
    out.m_negative = m_negative != divisor.m_negative;
    out.normalize();
    return out;
}

Decimal Decimal::rounded(int decimals) const
{
    decimals = std::max(decimals, 0);
    if (decimals >= m_scale)
        return *this;
    const size_t drop = size_t(m_scale - decimals);
    Decimal out;
    out.m_scale = decimals;
    out.m_negative = m_negative;
    if (drop <= m_digits.size()) {
        const bool roundUp = m_digits[drop - 1] >= 5;
        out.m_digits.assign(m_digits.begin() + std::ptrdiff_t(drop), m_digits.end());
        if (roundUp)
            out.m_digits = addMagnitude(out.m_digits, Digits{1});
    }
    out.normalize();
    return out;
}

int Decimal::compare(const Decimal &other) const
{
    const Decimal difference = *this - other;
    if (difference.isZero())
        return 0;
    return difference.m_negative ? -1 : 1;
}

QString Decimal::toText(int decimals, QStringView point, QStringView group) const
{
    decimals = std::max(decimals, 0);
    const Decimal r = rounded(decimals).withScale(decimals);
    QString digits;
    digits.reserve(qsizetype(r.m_digits.size()) + decimals + 1);
    for (size_t i = r.m_digits.size(); i-- > 0;)
        digits += QChar(u'0' + r.m_digits[i]);
    if (r.m_digits.empty())
        digits = QString(decimals + 1, u'0');
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals + 1 - digits.size(), u'0'));
    const QStringView integral = QStringView(digits).first(digits.size() - decimals);
    QString out;
    if (r.m_negative)
        out += u'-';
    for (qsizetype i = 0; i < integral.size(); ++i) {
        if (i > 0 && !group.isEmpty() && (integral.size() - i) % 3 == 0)
            out += group;
        out += integral[i];
    }
    if (decimals > 0) {
        out += point;
        out += QStringView(digits).last(decimals);
    }
    return out;
}

QString Decimal::toPlainText() const
{
    QString text = toText(m_scale);
    if (m_scale > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

double Decimal::toDouble() const { return toPlainText().toDouble(); }

} // namespace folivo
