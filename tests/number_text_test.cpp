// Numbers as the player reads them on the boards and cards.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/number_text.h"

TEST(NumberText, ReadsAsAPlayerExpects) {
  struct Case {
    std::string shown, expected;
  };
  const Case cases[] = {
      {eng::wholeText(2.5), "3"},
      {eng::wholeText(-2.5), "-3"},
      {eng::wholeText(-0.4), "0"},
      {eng::fixedText(1.25, 1), "1.3"},
      {eng::shortestText(0.1f), "0.1"},
      {eng::shortestText(3.0), "3"},
      {eng::shortestText(0.0), "0"},
      {eng::shortestText(137.7f), "137.7"},
      // A sum of five float attributes: the float's own digits would read 98.100006.
      {eng::shortestText(23.f + 20.f + 18.1f + 14.f + 23.f), "98.1"},
      // A damaged save's numbers still read as numbers.
      {eng::wholeText(std::nan("")), "0"},
      {eng::wholeText(-INFINITY), "-9200000000000000000"},
      {eng::fixedText(3.4e38, 2), "92000000000000000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
}
