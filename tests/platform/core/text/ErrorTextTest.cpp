/*
 * Pins down when ErrorText adds a full stop: after a last character above '.' in code order, and
 * not otherwise.
 */
#include <gtest/gtest.h>

#include "platform/core/text/ErrorText.h"

TEST(ErrorText, AppendsAFullStopAfterALetter) {
  EXPECT_EQ(ErrorText("Cannot open file 1.bmp"), "Cannot open file 1.bmp.");
  EXPECT_EQ(ErrorText("Out of memory"), "Out of memory.");
}

TEST(ErrorText, AppendsAFullStopAfterAQuote) {
  EXPECT_EQ(ErrorText("'' is not a valid integer value"), "'' is not a valid integer value.");
}

// The last byte of "а" is 0xB0, negative where char is signed, yet it must count as above '.'.
TEST(ErrorText, AppendsAFullStopAfterACyrillicLetter) {
  EXPECT_EQ(ErrorText("Ошибка"), "Ошибка.");
}

// A hyphen (0x2D), a blank and a line feed all lie below '.' (0x2E); an empty text has no last
// character to judge.
TEST(ErrorText, LeavesMessagesEndingAtOrBelowTheFullStop) {
  EXPECT_EQ(ErrorText(""), "");
  EXPECT_EQ(ErrorText("Done."), "Done.");
  EXPECT_EQ(ErrorText("Code: 5.\r\n"), "Code: 5.\r\n");
  EXPECT_EQ(ErrorText("a-"), "a-");
  EXPECT_EQ(ErrorText("a "), "a ");
}
