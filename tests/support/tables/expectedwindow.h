/*
 * Holds the expected shape of the main window as constant tables: the menu tree in display order,
 * the toolbar buttons from the left, and where each control is placed, in twips. Rows are
 * pipe-separated C strings, so a test can split them into fields or turn a whole table into a list
 * with rowsOf and compare it with compareRows. Level counts depth from 1 for a top menu. A shown
 * of 0 marks an item that exists but is hidden, as with the engine items from mnugotosearch to
 * mnudownloadcom.
 */
#pragma once

#include <QStringList>

/// The menu tree as the user must see it, in display order:
/// level|name|caption|shown, "-" being the caption of a separator.
inline constexpr const char *ExpectedMenuTree[] = {
    "1|mnufile|File|1",
    "2|mnusetmypage|&Set My Home Page|1",
    "2|mnuseph|-|1",
    "2|mnuopen|Open|1",
    "2|mnusave|Save|1",
    "2|mnusav|-|1",
    "2|mnuiefavorites|IE Favorites|1",
    "2|mnuaddtoiefavorites|Add to IE Favorites|1",
    "2|mnusepp|-|1",
    "2|mnuprintpreview|Print Preview|1",
    "2|mnuprint|Print |1",
    "2|mnusepset|-|1",
    "2|mnuchangecolorscheme|Change color scheme|1",
    "3|mnuaddressbar|Address Bar|1",
    "4|mnuchangefontcoloraddressbar|Change Font Color|1",
    "4|mnuchangebackgroundcoloraddressbar|Change Background Color|1",
    "3|mnusearchbox|Search Box|1",
    "4|mnuchangefontcolorsearchbox|Change Font Color|1",
    "4|mnuchangebackgroundcolorsearchbox|Change Background Color|1",
    "2|mnusepieprop|-|1",
    "2|mnuinternetproperties|Internet Properties|1",
    "2|mnusepcustomizexit|-|1",
    "2|mnuexit|E&xit|1",
    "1|nflcom|UFC.tv|1",
    "1|mnupride|PRIDE|1",
    "1|mnunflforum|Mixed Martial Arts Forums|1",
    "2|mmasherdog|Sherdog Forum|1",
    "2|mnuserpdfadf|-|1",
    "2|mnnmmaweeklyforum|MMAWeekly Forum|1",
    "2|mnusepdfkajodfjfff|-|1",
    "2|mnuultimate|The Ultimate Fighter Forum|1",
    "1|mnuintegratedsearchengine|Integrated &Search Engine|1",
    "2|mnuaskjeeves|Sherdog Search|1",
    "2|mnuserfsadiaf|-|1",
    "2|mnugoogle|Google|1",
    "2|mnusgoogsep|-|1",
    "2|mnuseekways|ePilot|1",
    "2|mnusepespn|-|1",
    "2|mnuyahoo|Yahoo|1",
    "2|mnusepallth|-|1",
    "2|mnuabc|All The Web|1",
    "2|mnuhotballsep|-|1",
    "2|mnulycos|Lycos|1",
    "2|mnulyscospe|-|1",
    "2|mnudogpile|HotBot|1",
    "2|mnusephotbo|-|1",
    "2|mnusearchcom|Search.com|1",
    "2|mnusepalt|-|1",
    "2|mnualtavista|Alta Vista|1",
    "2|mnusexpex|-|1",
    "2|mnuexcite|Excite|1",
    "2|mnusepsove|-|1",
    "2|mnuwebcrawler|WebCrawler|1",
    "2|mnugotosearch|Overture|0",
    "2|mnusepnews|-|0",
    "2|mnufoxnewssearch|Fox News Search|0",
    "2|mnunewscomsearch|News.com Search|0",
    "2|mnunbcsearch|MSNBC News Search|0",
    "2|mnuyahoonews|ESPN Search|0",
    "2|mnucbsnewssearch|CBS News Search|0",
    "2|mnucnnnewssearch|CNN News Search|0",
    "2|mnusepdown|-|0",
    "2|mnudownloadcom|Download.com|0",
    "1|mnueditmyfavorites|&Edit My Favorite Buttons|1",
    "2|mnu1|&1|1", "2|mnu2|&2|1", "2|mnu3|&3|1", "2|mnu4|&4|1", "2|mnu5|&5|1",
    "2|mnu6|&6|1", "2|mnu7|&7|1", "2|mnu8|&8|1", "2|mnu9|&9|1", "2|mnu10|1&0|1",
    "1|mnufavoritebuttons|&Favorite Buttons|1",
    "2|mnuf1|&1|1", "2|mnuf2|&2|1", "2|mnuf3|&3|1", "2|mnuf4|&4|1", "2|mnuf5|&5|1",
    "2|mnuf6|&6|1", "2|mnuf7|&7|1", "2|mnuf8|&8|1", "2|mnuf9|&9|1", "2|mnuf10|1&0|1",
    "1|mnua|&Help|1",
    "2|mnuaboutbrawlscope|&About Brawlscope|1",
};

/// The toolbar's buttons from the left: key|tooltip|caption, "-" for a
/// separator. Only the first button has a caption, a single blank.
inline constexpr const char *ExpectedToolbar[] = {
    "back|Back| ",
    "forward|Forward|",
    "stop|Stop|",
    "refresh|Refresh|",
    "-",
    "-",
    "home|Home|",
    "-", "-", "-", "-", "-", "-",
    "one|My favorite site|",
    "two|My 2nd favorite site|",
    "three|My 3rd favorite site|",
    "four|My 4th favorite site|",
    "five|My 5th favorite site|",
    "six|My 6th favorite site|",
    "seven|My 7th favorite site|",
    "eight|My 8th favorite site|",
    "nine|My 9th favorite site|",
    "ten|My 10th favorite site|",
};

/// A control where the design places it, in twips; a negative width or
/// height is stretched to the window by the layout.
struct ExpectedPlace
{
    // The control's name as the design gives it, e.g. "TabStrip1".
    const char *name;
    // Left edge in twips; at the usual 15 twips per pixel, 4680 is 312 pixels.
    int x;
    // Top edge in twips; e.g. 720 is 48 pixels at 15 twips per pixel.
    int y;
    // Width in twips, or negative to be stretched; TabStrip1 has -1 and so spans the window's
    // width.
    int width;
    // Height in twips, negative as for width; Picture1 has -1 for both and is stretched in both
    // directions from its top at 1980.
    int height;
};

// The labels, text box, combo and buttons all share y 720, with heights from 255 to 375, so they
// form one row above the tab strip at 1200 and the toolbar at 1560. UCmoreToolbar keeps a fixed
// width of 19200 twips, 1280 pixels at 15 twips per pixel, unlike the two stretched entries.
inline constexpr ExpectedPlace ExpectedPlaces[] = {
    {"Command2", 11160, 720, 735, 375},
    {"Command1", 4680, 720, 1215, 375},
    {"Text1", 2160, 720, 2415, 315},
    {"Combo1", 6960, 720, 4095, 315},
    {"Label2", 6000, 720, 1095, 255},
    {"Label1", 120, 720, 2055, 255},
    {"UCmoreToolbar", 0, 1560, 19200, 390},
    {"TabStrip1", 0, 1200, -1, 375},
    {"Picture1", 0, 1980, -1, -1},
};
