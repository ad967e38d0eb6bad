# Tip of the day: wanted or not, and the next-tip index.
wxqvo_add_test(test_tips
  SOURCES TipsTest.cpp
)
