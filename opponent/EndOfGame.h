// The end of a game as plain values: the padded grand totals and the verdict.
#pragma once

#include <QString>

namespace opponent {

inline const QString kNewGameQuestion = QStringLiteral("Désirez-vous commencer une nouvelle partie ?");
inline const QString kSaveQuestion = QStringLiteral("Voulez-vous sauver les résultats ?");

// A TOTAUX text as the verdict shows it: empty becomes "000", then a "0" goes in front while
// it is shorter than 2, then while shorter than 3. "7" -> "007", "57" -> "057", "123" unchanged.
QString padGrandTotal(const QString &total);

// The winner announced from the two padded texts, compared as integers.
QString verdictText(const QString &player, const QString &cpu);

} // namespace opponent
