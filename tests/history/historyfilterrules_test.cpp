/*
 * Checks that CHistoryFilterRules keeps its four boxes consistent. Each case builds the rules from
 * a starting flag value, applies a sequence of box clicks, and compares the resulting flags and
 * box states. Read off the table, Alarm is 2, Background 4, System 8 and CPS values 1; for
 * example, 13 = 4 + 8 + 1 shows as "aBSC".
 */
#include "history/historyfilterrules.h"

#include "history/eventcatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kr3950;
using Box = CHistoryFilterRules::Box;

namespace {

// The box clicked and the state the click asks for, which the rules may refuse: from 8, checking
// CPS values leaves it unchecked.
struct Click {
    Box box;
    bool nowChecked;
};

// The four boxes as "ABSC" letters, lower case when unchecked.
std::string boxes(const CHistoryFilterRules &rules) {
    // The letters come in a fixed order, so the expected strings compare position by position.
    std::string text;
    text += rules.checked(Box::Alarm) ? 'A' : 'a';
    text += rules.checked(Box::Background) ? 'B' : 'b';
    text += rules.checked(Box::System) ? 'S' : 's';
    text += rules.checked(Box::CpsValues) ? 'C' : 'c';
    return text;
}

} // namespace

TEST(HistoryFilterRules, ClickSequencesKeepTheChoiceConsistent) {
    struct Case {
        const char *what;
        int start;
        std::vector<Click> clicks;
        int flags;
        const char *boxes;
    };
    // The first case masks the start filter to the filter bits and expects 14, which is alarm,
    // background and system without CPS values.
    const Case cases[] = {
        {"start filter opens", kStartFilter & kFilterMask, {}, 14, "ABSc"},
        {"unchecking all three leaves the last",
         14,
         {{Box::Alarm, false}, {Box::Background, false}, {Box::System, false}},
         8,
         "abSc"},
        {"CPS values need alarm or background", 8, {{Box::CpsValues, true}}, 8, "abSc"},
        {"CPS values with background", 12, {{Box::CpsValues, true}}, 13, "aBSC"},
        {"alarm off takes CPS values along without background", 11, {{Box::Alarm, false}}, 8, "abSc"},
        {"last alarm stays but CPS values go", 3, {{Box::Alarm, false}}, 2, "Absc"},
        {"last background stays but CPS values go", 5, {{Box::Background, false}}, 4, "aBsc"},
        {"alarm off keeps CPS values with background", 7, {{Box::Alarm, false}}, 5, "aBsC"},
        {"system off while it is the last", 8, {{Box::System, false}}, 8, "abSc"},
        {"system off keeps CPS values", 15, {{Box::System, false}}, 7, "ABsC"},
        {"CPS values off", 15, {{Box::CpsValues, false}}, 14, "ABSc"},
        {"alarm back on", 12, {{Box::Alarm, true}, {Box::CpsValues, true}}, 15, "ABSC"},
    };
    for (const Case &c : cases) {
        // Every case builds fresh rules, so no case depends on the clicks of another.
        CHistoryFilterRules rules(c.start);
        for (const Click &click : c.clicks)
            rules.Click(click.box, click.nowChecked);
        EXPECT_EQ(rules.flags(), c.flags) << c.what;
        EXPECT_EQ(boxes(rules), c.boxes) << c.what;
    }
}
