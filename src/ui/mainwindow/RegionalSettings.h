// The user's regional settings that the core's number texts follow, read once at start-up by
// each window program.
#pragma once

class QLocale;

// The decimal separator of `locale`: a "," where the locale writes one (under a Russian locale,
// for one), else "."; a separator the core's Windows-1251 texts cannot hold (the Arabic one)
// falls back to ".".
char DecimalSeparatorOf(const QLocale& locale);

// Every real is shown from now on with the decimal separator of the user's locale.
void UseRegionalDecimalSeparator();
