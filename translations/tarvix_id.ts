<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>TAppReqFonts</name>
    <message>
        <source>Required Font Missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBookmarkList</name>
    <message>
        <source>Some Bookmarks could not be read!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Bookmarks file is damaged!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bookmarks file could not be read completely, so it has not been changed.<byte value="xd"/>
<byte value="xd"/>
Do you want to keep it as &quot;%1&quot; and save your bookmarks in a new file?<byte value="xd"/>
<byte value="xd"/>
If not, the changes you make stay only until Tarvix ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t import your own collection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file you selected for import contains your main collection of bookmarks.<byte value="xd"/>
<byte value="xd"/>
You cannot import from your main collection into your main collection!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDialogLook</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>A Software Error has occured!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLinkCommands</name>
    <message>
        <source>Unclassified Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No classification information is stored for this hadith within it&apos;s collection!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOrvWebBrowser</name>
    <message>
        <source>%1 menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageBuilder</name>
    <message>
        <source>Hadith Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Collection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification of this Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information for this Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvix, a reader of hadith collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips for getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Ahadith found in this category!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Ahadith were found under this category, for the current Hadith collection. Use the &quot;Show Count&quot; feature to show which categories contain Ahadith, or select the &quot;Uncategorised&quot; category. Alternatively select another Hadith collection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read from this collection (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no text in this collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not in this collection, which holds %1 hadiths.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPagePrinting</name>
    <message>
        <source>Export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQRemoteAudio</name>
    <message>
        <source>Remote Recitation Server Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvale was unable to download the RealAudio MetaData from the Recitation Server.<byte value="xd"/>
<byte value="xd"/>
Reason: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Check the &quot;Remote Audio&quot; settings which can be accessed from the &quot;Options&quot; Menu. Please also ensure that your internet connection is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recitation Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recitation index holds no usable file name for verse %1, so its recitation is neither downloaded nor played.<byte value="xd"/>
<byte value="xd"/>
Re-install this Software to restore the recitation index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary files location<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files, so nothing has been deleted.<byte value="xd"/>
<byte value="xd"/>
Choose another folder with &quot;Choose Folder&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Temporary files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to delete the temporary files?<byte value="xd"/>
<byte value="xd"/>
Folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReaderModel</name>
    <message>
        <source>Hadith Collections are automatically placed into the Groups in which they belong. Hadith collections belonging to the same Collection Group contain the same Hadiths, but differ in other ways such as language.<byte value="xd"/>
<byte value="xd"/>
For example, both Hadith Collection [Dorrel and Anvesh (Arabic)] and Hadith Collection [Dorrel and Anvesh (English)] belong to the same Group [DORREL_ANVESH], and the latter collection is the English translation.<byte value="xd"/>
<byte value="xd"/>
Groups are created automatically; thus there is no need to install any additional groups.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReadingSession</name>
    <message>
        <source>Viewing a Hadith by it&apos;s Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no hadith %1 in %2: showing hadith %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the number of a hadith.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the number of a hadith.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tarvix %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Name of Allah, Most Gracious, Most Merciful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browsing Hadith Collection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Browsing Category :: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Category: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Hadith collection you were using is no longer available, the file may have been removed, therefore you cannot access any Ahadith from this collection.<byte value="xd"/>
<byte value="xd"/>
If you wish to restore it&apos;s working order, please install the following Hadith Collection(s): -<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchReport</name>
    <message>
        <source>Search Report [%1]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTarvixProgram</name>
    <message>
        <source>Install Hadith Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTxPrefs</name>
    <message>
        <source>Preferences Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences could not be written to the settings file<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
They are in use until Tarvix is closed, but will be lost then.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVerification</name>
    <message>
        <source>Verification Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>About Tarvix Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certainly did Allah confer [great] favor upon the believers when He sent among them a Messenger from themselves, reciting to them His verses and purifying them and teaching them the Book and wisdom, although they had been before in manifest error.
(Qur&apos;an, Ali &apos;Imran 3:164)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The English translation of the Qur&apos;an is Saheeh International, taken with the Arabic text from the npm package quran-json (CC BY-SA 4.0). The supplications come from Debian&apos;s monajat-data (GPL-2+). See the NOTICE file for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAssistantDlg</name>
    <message>
        <source>Import a hadith book (JSON)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a Hadith Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith book (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already.<byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collections written for this book could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hadith book could not be imported:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Book Imported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
It is now the &quot;Active View&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Language Assistant will help you learn about Tarvix&apos;s powerful features...<byte value="xd"/>
<byte value="xd"/>
Please follow the Step-By-Step instructions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Collections are a set of Ahadith (multiple hadith), which are collected by well known and reputable scholars. Collections of Ahadith can be translated into other languages.<byte value="xd"/>
<byte value="xd"/>
A collection therefore represents a set of Ahadith in a particular language.<byte value="xd"/>
<byte value="xd"/>
The list on the left hand side shows all collections which Tarvix can display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one view can be displayed at a time.<byte value="xd"/>
<byte value="xd"/>
&lt;B&gt;Switching between Views&lt;/B&gt;<byte value="xd"/>
<byte value="xd"/>
You can easily select a view in the Main<byte value="xd"/>
Hadith screen by choosing it from the<byte value="xd"/>
Views list.<byte value="xd"/>
<byte value="xd"/>
Whilst views in Corvale are more<byte value="xd"/>
complex, in Tarvix a View is simply<byte value="xd"/>
the displayed Hadith collection.<byte value="xd"/>
<byte value="xd"/>
The views list is located at the lower right<byte value="xd"/>
hand side of the Main Hadith screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Collections Manager allows you to<byte value="xd"/>
add new Hadith collections and view<byte value="xd"/>
info about installed ones.<byte value="xd"/>
<byte value="xd"/>
Also included is information about the<byte value="xd"/>
number of hadith in a collection, and<byte value="xd"/>
the number of hadith in a particular<byte value="xd"/>
category.<byte value="xd"/>
<byte value="xd"/>
NOTE: The collections manager is<byte value="xd"/>
accessible from the main &quot;Languages&quot;<byte value="xd"/>
menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Hadith Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As Salaamu Alaikum,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re new to Tarvix, we strongly recommend you take the brief &quot;Introduction to Hadith Collections&quot;.<byte value="xd"/>
<byte value="xd"/>
You will gain an insight into how Tarvix utilises such concepts in just a few minutes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the Language Assistant - you can always return at a later time.<byte value="xd"/>
<byte value="xd"/>
Don&apos;t forget you can use the Collections Manager to manage and install new Hadith Collections, this feature is accessible from the Languages menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction to Hadith Collections|A brief look and explanation of Collections - Essential for new users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Tarvix|Exit the Language Assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently Installed Hadith Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download more Hadith Collections from the Velorin website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Hadith Collections (in their Groups)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The above Tree shows the Installed Hadith Collections, placed into their automatically created Groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups Explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Active&quot; View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easily Selecting a View...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the &quot;Collections Manager&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBadCollsDlg</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Hadith Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Hadith Collection Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Installed Collection Files: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more External Hadith Collections files in your Tarvix folder are damaged. They have not been loaded.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you delete the faulty files and obtain new copies of these Hadith Collections...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBookmarks</name>
    <message>
        <source>Corvale Bookmarks (*.cbk);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Bookmarks from a file<byte value="xd"/>
into your collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export your Bookmark collection<byte value="xd"/>
to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all Bookmarks in your collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the Bookmarks window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark Added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark Not Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your list, but your bookmarks file has not been written.<byte value="xd"/>
<byte value="xd"/>
The bookmark is kept only until %2 ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Bookmark?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Bookmark %1 from your collection?<byte value="xd"/>
<byte value="xd"/>
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import into your Bookmarks?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This process will import all bookmarks from a seperate file into your collection.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export your Bookmarks?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This process will export all bookmarks in your collection to a seperate file for back-up, or to share with others.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Bookmarks?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will delete All bookmarks in your collection.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you first backup (export your bookmarks to a file) before clearing your current collection.<byte value="xd"/>
<byte value="xd"/>
Do you wish to continue, and clear All bookmarks?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Bookmarks file to Export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Bookmarks file to Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCollInfoDlg</name>
    <message>
        <source>Collection Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desciption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection Information [</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmGloss</name>
    <message>
        <source>Type word above to find it&apos;s proper spelling!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word is not in the Glossary!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling you entered is Correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossary of Islamic and Arabic Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term to look up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Proper Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Word Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Preferred Spelling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmInit</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports Multiple-Languages!<byte value="xd"/>
[For Free Distribution only]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARVIX Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing Translation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Collection Missing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection Information [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Tarvix, would you like to do so?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARVIX  [Supports Multiple Hadith Collections and Languages]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A free reader of hadith collections, made by the Tarvix developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Tarvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search The Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadiths &amp;Quoting a Verse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Links Under Verses to Hadiths Quoting Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Glossary of Islamic Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My &amp;Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display &amp;Tips and Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Collections Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language &amp;Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remote Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tarvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvix on the &amp;Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorin Direct (&amp;News)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Collection Information []</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brief Notes about Hadith Collections<byte value="xd"/>
and Collection Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desciption of this collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Report for this collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Double click to View the selected category)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of Ahadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected collection that you installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Hadith Books...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a &amp;Folder of Hadith Books...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Hadith Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith books (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a Folder of Hadith Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Remove Collection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Collection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing hadith books...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hadith book (*.json) was found in what you chose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jump to Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or edit your note on this hadith.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My note on %1 of %2 (shown in every language of the group)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note not Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note could not be saved in &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Please check that the folder can be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Group&apos;s Languages &amp;Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Hadith %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Hadith Collection is ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your newly installed Hadith Collection is ready to read and has been set as the &quot;Active View&quot;.<byte value="xd"/>
<byte value="xd"/>
In future, you can select this Hadith Collection from the&quot;Active View&quot; list on the Main screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMissingFontsDlg</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Fonts - Some Hadith Collections Cannot be displayed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot display some collections - Font Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affected Collection - &quot;Missing font name&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to one or more fonts being missing, one or more External Hadith Collection files cannot be displayed <byte value="xd"/>
<byte value="xd"/>
To fix this problem you must install the missing fonts into your &quot;Windows Fonts folder&quot;. They can be downloaded from the Velorin website.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severe/Critical Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <source>Velorin Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorin Direct - Latest Project and Software Updates News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Future, Show News at startup, if connection found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Velorin Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmNoteDlg</name>
    <message>
        <source>My Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximise on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tips on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Count Hadith in Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Glossary words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Helping Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep window size and place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARVIX PREFERENCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Highlight Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the windows. It is used from the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmRemoteAudioDlg</name>
    <message>
        <source>Remote Qur&apos;an Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE QUR&apos;AN RECITATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each verse&apos;s recitation is downloaded from a Velorin server when you click its audio icon, so an Internet connection is needed while you listen. The free RealAudio player software is required to play the recitations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Remote Qur&apos;an Recitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recitation Server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Velorin Qur&apos;an Recitation Server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary Files Location (Directory)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Temp. Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Temp Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files.<byte value="xd"/>
<byte value="xd"/>
Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSearch</name>
    <message>
        <source>Search The Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for text in the Hadith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search All Ahadith in the Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches All Ahadith in the Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If selected this option means that searching for<byte value="xd"/>
&quot;Word&quot; will only find results matching &quot;Word&quot;<byte value="xd"/>
but Not &quot;word&quot; because the case (capitalisation)<byte value="xd"/>
of the letters must match exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole word/phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for whole words only, not<byte value="xd"/>
a partial word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search my notes too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also list the hadiths whose note,<byte value="xd"/>
written by you, holds the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Arabic vowel marks and letter forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a word whatever its vowel marks, and whichever form of alef,<byte value="xd"/>
yeh, teh marbuta or hamza it is written with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include other spellings (Glossary)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the word is a term of the glossary, also find the other<byte value="xd"/>
spellings the glossary lists for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the word/phrase you wish to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View a report of the Search Results. This will<byte value="xd"/>
display the Verses that contain the Search phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the selected verse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Search Bookmark.<byte value="xd"/>
(Bookmarks your Search).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View your Bookmark collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the search dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Text/Translation that you wish to search,<byte value="xd"/>
i.e. the Language you wish to search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSearchReportDlg</name>
    <message>
        <source>Search Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Report []</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Search Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmTipsDlg</name>
    <message>
        <source>Tips and Info!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Tips and Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Future, Show tips at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-clicking unfamilier words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Islamic and Arabic words within the text can be double-clicked to show the Glossary and reveal their meaning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarking a Glossary Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can bookmark any Glossary term by clicking on the &quot;Add Bookmark&quot; button (B+) while in the glossary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the proper spelling of Islamic Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Glossary has a &quot;Word Query&quot; feature which allows you to find the proper spelling of a Word by typing it in and clicking on the &quot;Find Proper Spelling&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit www.tarvix.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can visit the Velorin website at any time by clicking on the web address text in the top-right corner of a window. There you will find the latest news and additional Hadith Collections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Scheme!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can choose your own colour scheme for this software from the Options-&gt;Preferences menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Languages!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Tarvix you can view multiple hadith texts (called collections) in multiple languages! - For more information use the &quot;Language Assistant&quot; to help you get started.<byte value="xd"/>
<byte value="xd"/>
Additional Hadith Collections can be downloaded from the Velorin website and installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorin Direct - Latest project news!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorin Direct brings you the latest Velorin project news and updates info.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct is accessible from the &quot;About Menu&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Collections Manager is the main area of the program that allows you to install Hadith Texts (called Collections). It also also provides information about a specific Hadith collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadith Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main screen features Show and Hide Hadith count features. These show and hide the count of individual hadith in a particular category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helping Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If &quot;Show Helping Hints&quot; option is turned on (Options-&gt;Preferences menu) then resting the cursor over buttons and text-boxes will tell you about their function.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmVerifydlg</name>
    <message>
        <source>Anti-Tamper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifies All Corvale Software Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on &quot;Verify Now&quot; to start...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmVersePickDlg</name>
    <message>
        <source>Hadiths Quoting a Verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
