<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>TAppReqFonts</name>
    <message>
        <source>Required Font Missing</source>
        <translation>مطلوبہ فونٹ موجود نہیں</translation>
    </message>
</context>
<context>
    <name>TBookmarkList</name>
    <message>
        <source>Some Bookmarks could not be read!</source>
        <translation>کچھ بک مارکس پڑھے نہیں جا سکے!</translation>
    </message>
    <message>
        <source>Your Bookmarks file is damaged!</source>
        <translation>آپ کی بک مارکس فائل خراب ہے!</translation>
    </message>
    <message>
        <source>Your bookmarks file could not be read completely, so it has not been changed.<byte value="xd"/>
<byte value="xd"/>
Do you want to keep it as &quot;%1&quot; and save your bookmarks in a new file?<byte value="xd"/>
<byte value="xd"/>
If not, the changes you make stay only until Tarvix ends.</source>
        <translation>آپ کی بک مارکس فائل پوری پڑھی نہیں جا سکی، اس لیے اسے تبدیل نہیں کیا گیا۔<byte value="xd"/>
<byte value="xd"/>
کیا آپ اسے &quot;%1&quot; کے نام سے رکھنا اور اپنے بک مارکس ایک نئی فائل میں محفوظ کرنا چاہتے ہیں؟<byte value="xd"/>
<byte value="xd"/>
ورنہ آپ کی تبدیلیاں صرف Tarvix کے بند ہونے تک رہیں گی۔</translation>
    </message>
    <message>
        <source>You can&apos;t import your own collection!</source>
        <translation>آپ اپنا ہی مجموعہ درآمد نہیں کر سکتے!</translation>
    </message>
    <message>
        <source>The file you selected for import contains your main collection of bookmarks.<byte value="xd"/>
<byte value="xd"/>
You cannot import from your main collection into your main collection!</source>
        <translation>درآمد کے لیے آپ کی منتخب کردہ فائل میں آپ کے بک مارکس کا مرکزی مجموعہ ہے۔<byte value="xd"/>
<byte value="xd"/>
آپ اپنے مرکزی مجموعے سے اپنے مرکزی مجموعے میں درآمد نہیں کر سکتے!</translation>
    </message>
</context>
<context>
    <name>TDialogLook</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>A Software Error has occured!</source>
        <translation>سافٹ ویئر میں خرابی پیش آ گئی!</translation>
    </message>
</context>
<context>
    <name>THadithChoiceDlg</name>
    <message>
        <source>Which Hadith?</source>
        <translation>کون سی حدیث؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one hadith. Choose the one to show:</source>
        <translation>&quot;%1&quot; ایک سے زیادہ احادیث کا نام ہے۔ جو حدیث دکھانی ہو وہ منتخب کریں:</translation>
    </message>
    <message>
        <source>Hadiths</source>
        <translation>احادیث</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>Hadith %1 (its number in this collection)</source>
        <translation>حدیث %1 (اس مجموعے میں اس کا نمبر)</translation>
    </message>
    <message>
        <source>Hadith %1 (%2: %3)</source>
        <translation>حدیث %1 (%2: %3)</translation>
    </message>
</context>
<context>
    <name>THadithLabel</name>
    <message>
        <source>Hadith #%1</source>
        <translation>حدیث نمبر %1</translation>
    </message>
</context>
<context>
    <name>TIndexStatus</name>
    <message>
        <source>The search index of %1 could not be built; searches read every hadith (%2)</source>
        <translation>%1 کا تلاش کا اشاریہ نہیں بن سکا؛ تلاش ہر حدیث کو پڑھے گی (%2)</translation>
    </message>
    <message>
        <source>Search indexes ready</source>
        <translation>تلاش کے اشاریے تیار ہیں</translation>
    </message>
    <message>
        <source>Indexing %1 for search: %2%</source>
        <translation>%1 کا تلاش کا اشاریہ بن رہا ہے: %2%</translation>
    </message>
</context>
<context>
    <name>TJumpBox</name>
    <message>
        <source>The hadith&apos;s number, or any of its references: for example 2592, 4290b, 3604.1, 39:19 or Book 39, Hadith 19.</source>
        <translation>حدیث کا نمبر، یا اس کا کوئی بھی حوالہ: مثلاً 2592، 4290b، 3604.1، 39:19 یا Book 39, Hadith 19۔</translation>
    </message>
</context>
<context>
    <name>TLinkCommands</name>
    <message>
        <source>Unclassified Hadith</source>
        <translation>بلا درجہ حدیث</translation>
    </message>
    <message>
        <source>No classification information is stored for this hadith within it&apos;s collection!</source>
        <translation>اس حدیث کے مجموعے میں اس کے درجے کی کوئی معلومات محفوظ نہیں!</translation>
    </message>
</context>
<context>
    <name>TOrvWebBrowser</name>
    <message>
        <source>%1 menu</source>
        <translation>%1 مینو</translation>
    </message>
</context>
<context>
    <name>TPageBuilder</name>
    <message>
        <source>Hadith Group:</source>
        <translation>حدیث گروپ:</translation>
    </message>
    <message>
        <source>Hadith Collection:</source>
        <translation>مجموعۂ حدیث:</translation>
    </message>
    <message>
        <source>Hadith Number: %1</source>
        <translation>حدیث نمبر: %1</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>باب:</translation>
    </message>
    <message>
        <source>Classification of this Hadith</source>
        <translation>اس حدیث کا درجہ</translation>
    </message>
    <message>
        <source>Information for this Hadith</source>
        <translation>اس حدیث کی معلومات</translation>
    </message>
    <message>
        <source>Tarvix, a reader of hadith collections</source>
        <translation>Tarvix، حدیث کے مجموعے پڑھنے کا پروگرام</translation>
    </message>
    <message>
        <source>Tips for getting started</source>
        <translation>آغاز کے لیے نکات</translation>
    </message>
    <message>
        <source>No Ahadith found in this category!</source>
        <translation>اس باب میں کوئی حدیث نہیں ملی!</translation>
    </message>
    <message>
        <source>No Ahadith were found under this category, for the current Hadith collection. Use the &quot;Show Count&quot; feature to show which categories contain Ahadith, or select the &quot;Uncategorised&quot; category. Alternatively select another Hadith collection!</source>
        <translation>موجودہ مجموعۂ حدیث میں اس باب کے تحت کوئی حدیث نہیں ملی۔ یہ دیکھنے کے لیے کہ کن ابواب میں احادیث ہیں &quot;تعداد دکھائیں&quot; کی سہولت استعمال کریں، یا &quot;Uncategorised&quot; باب منتخب کریں۔ یا کوئی دوسرا مجموعۂ حدیث منتخب کریں!</translation>
    </message>
    <message>
        <source>could not be read from this collection (%1).</source>
        <translation>اس مجموعے سے پڑھی نہیں جا سکی (%1)۔</translation>
    </message>
    <message>
        <source>has no text in this collection.</source>
        <translation>کا اس مجموعے میں کوئی متن نہیں۔</translation>
    </message>
    <message>
        <source>is not in this collection, which holds %1 hadiths.</source>
        <translation>اس مجموعے میں نہیں، جس میں %1 احادیث ہیں۔</translation>
    </message>
    <message>
        <source>Item Count:</source>
        <translation>اشیاء کی تعداد:</translation>
    </message>
    <message>
        <source>References</source>
        <translation>حوالہ جات</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>احکام</translation>
    </message>
</context>
<context>
    <name>TPagePrinting</name>
    <message>
        <source>Export to PDF</source>
        <translation>PDF میں برآمد کریں</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF فائلیں (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; ایک فولڈر ہے۔</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>فائل &quot;%1&quot; لکھی نہیں جا سکی: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>فائل &quot;%1&quot; لکھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>صفحہ</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>صفحہ پرنٹ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>برآمد ناکام!</translation>
    </message>
    <message>
        <source>Printing Failed!</source>
        <translation>پرنٹنگ ناکام!</translation>
    </message>
</context>
<context>
    <name>TPassageReport</name>
    <message>
        <source>Passage</source>
        <translation>اقتباس</translation>
    </message>
</context>
<context>
    <name>TQRemoteAudio</name>
    <message>
        <source>Remote Recitation Server Error</source>
        <translation>ریموٹ تلاوت سرور میں خرابی</translation>
    </message>
    <message>
        <source>Corvale was unable to download the RealAudio MetaData from the Recitation Server.<byte value="xd"/>
<byte value="xd"/>
Reason: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Check the &quot;Remote Audio&quot; settings which can be accessed from the &quot;Options&quot; Menu. Please also ensure that your internet connection is active.</source>
        <translation>Corvale تلاوت سرور سے RealAudio میٹا ڈیٹا ڈاؤن لوڈ نہیں کر سکا۔<byte value="xd"/>
<byte value="xd"/>
وجہ: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
&quot;ریموٹ آڈیو&quot; کی ترتیبات دیکھیں جو &quot;اختیارات&quot; مینو سے کھولی جا سکتی ہیں۔ یہ بھی یقینی بنائیں کہ آپ کا انٹرنیٹ کنکشن فعال ہے۔</translation>
    </message>
    <message>
        <source>Recitation Not Available</source>
        <translation>تلاوت دستیاب نہیں</translation>
    </message>
    <message>
        <source>The recitation index holds no usable file name for verse %1, so its recitation is neither downloaded nor played.<byte value="xd"/>
<byte value="xd"/>
Re-install this Software to restore the recitation index.</source>
        <translation>تلاوت کی فہرست میں آیت %1 کے لیے فائل کا کوئی قابلِ استعمال نام نہیں، اس لیے اس کی تلاوت نہ ڈاؤن لوڈ ہوگی نہ چلے گی۔<byte value="xd"/>
<byte value="xd"/>
تلاوت کی فہرست بحال کرنے کے لیے یہ سافٹ ویئر دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>عارضی فائلوں کا فولڈر نہیں!</translation>
    </message>
    <message>
        <source>The temporary files location<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files, so nothing has been deleted.<byte value="xd"/>
<byte value="xd"/>
Choose another folder with &quot;Choose Folder&quot;.</source>
        <translation>عارضی فائلوں کا مقام<byte value="xd"/>
%1<byte value="xd"/>
%2 ہے، جو کبھی عارضی فائلوں کے لیے استعمال نہیں ہوتا، اس لیے کچھ حذف نہیں کیا گیا۔<byte value="xd"/>
<byte value="xd"/>
&quot;فولڈر منتخب کریں&quot; سے کوئی دوسرا فولڈر منتخب کریں۔</translation>
    </message>
    <message>
        <source>Delete Temporary files?</source>
        <translation>عارضی فائلیں حذف کریں؟</translation>
    </message>
    <message>
        <source>Would you like to delete the temporary files?<byte value="xd"/>
<byte value="xd"/>
Folder: %1</source>
        <translation>کیا آپ عارضی فائلیں حذف کرنا چاہتے ہیں؟<byte value="xd"/>
<byte value="xd"/>
فولڈر: %1</translation>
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
        <translation>حدیث کے مجموعے خودبخود ان گروپوں میں رکھے جاتے ہیں جن سے وہ تعلق رکھتے ہیں۔ ایک ہی گروپ کے مجموعوں میں وہی احادیث ہوتی ہیں، لیکن وہ دوسری باتوں میں مختلف ہوتے ہیں، جیسے زبان۔<byte value="xd"/>
<byte value="xd"/>
مثال کے طور پر، مجموعۂ حدیث [Dorrel and Anvesh (Arabic)] اور مجموعۂ حدیث [Dorrel and Anvesh (English)] دونوں ایک ہی گروپ [DORREL_ANVESH] سے تعلق رکھتے ہیں، اور دوسرا مجموعہ انگریزی ترجمہ ہے۔<byte value="xd"/>
<byte value="xd"/>
گروپ خودبخود بنتے ہیں؛ اس لیے کوئی اضافی گروپ انسٹال کرنے کی ضرورت نہیں۔</translation>
    </message>
</context>
<context>
    <name>TReadingSession</name>
    <message>
        <source>Viewing a Hadith by it&apos;s Number</source>
        <translation>نمبر سے حدیث دیکھنا</translation>
    </message>
    <message>
        <source>There is no hadith %1 in %2: showing hadith %3</source>
        <translation>%2 میں حدیث %1 نہیں ہے: حدیث %3 دکھائی جا رہی ہے</translation>
    </message>
    <message>
        <source>Type the number of a hadith.</source>
        <translation>کسی حدیث کا نمبر لکھیں۔</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the number of a hadith.</source>
        <translation>&quot;%1&quot; کسی حدیث کا نمبر نہیں۔</translation>
    </message>
    <message>
        <source>Welcome to Tarvix %1</source>
        <translation>Tarvix %1 میں خوش آمدید</translation>
    </message>
    <message>
        <source>In the Name of Allah, Most Gracious, Most Merciful</source>
        <translation>اللہ کے نام سے جو بڑا مہربان، نہایت رحم والا ہے</translation>
    </message>
    <message>
        <source>Browsing Hadith Collection:</source>
        <translation>زیرِ مطالعہ مجموعۂ حدیث:</translation>
    </message>
    <message>
        <source> - Browsing Category :: %1</source>
        <translation> - زیرِ مطالعہ باب :: %1</translation>
    </message>
    <message>
        <source>Hadith Category: %1</source>
        <translation>حدیث کا باب: %1</translation>
    </message>
    <message>
        <source>A Hadith collection you were using is no longer available, the file may have been removed, therefore you cannot access any Ahadith from this collection.<byte value="xd"/>
<byte value="xd"/>
If you wish to restore it&apos;s working order, please install the following Hadith Collection(s): -<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>آپ جو مجموعۂ حدیث استعمال کر رہے تھے وہ اب دستیاب نہیں، شاید اس کی فائل ہٹا دی گئی ہے، اس لیے آپ اس مجموعے کی کوئی حدیث نہیں دیکھ سکتے۔<byte value="xd"/>
<byte value="xd"/>
اگر آپ اسے دوبارہ کارآمد بنانا چاہتے ہیں تو براہِ کرم درج ذیل مجموعۂ حدیث (مجموعے) انسٹال کریں: -<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No hadith in %1 carries the reference &quot;%2&quot;.</source>
        <translation>%1 میں &quot;%2&quot; حوالے والی کوئی حدیث نہیں۔</translation>
    </message>
</context>
<context>
    <name>TSearchReport</name>
    <message>
        <source>Search Report [%1]</source>
        <translation>تلاش کی رپورٹ [%1]</translation>
    </message>
</context>
<context>
    <name>TTarvixProgram</name>
    <message>
        <source>Install Hadith Collection</source>
        <translation>مجموعۂ حدیث انسٹال کریں</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>Tarvix مجموعہ (*.dbh);;تمام فائلیں (*)</translation>
    </message>
</context>
<context>
    <name>TTxPrefs</name>
    <message>
        <source>Preferences Not Saved</source>
        <translation>ترجیحات محفوظ نہیں ہوئیں</translation>
    </message>
    <message>
        <source>Your preferences could not be written to the settings file<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
They are in use until Tarvix is closed, but will be lost then.</source>
        <translation>آپ کی ترجیحات ترتیبات کی فائل میں لکھی نہیں جا سکیں<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
یہ Tarvix کے بند ہونے تک نافذ رہیں گی، لیکن پھر ضائع ہو جائیں گی۔</translation>
    </message>
</context>
<context>
    <name>TVerification</name>
    <message>
        <source>Verification Failed!</source>
        <translation>تصدیق ناکام!</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>About Tarvix Version %1</source>
        <translation>Tarvix ورژن %1 کے بارے میں</translation>
    </message>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>&quot;اللہ کے نام سے جو بڑا مہربان، نہایت رحم والا ہے&quot;</translation>
    </message>
    <message>
        <source>Certainly did Allah confer [great] favor upon the believers when He sent among them a Messenger from themselves, reciting to them His verses and purifying them and teaching them the Book and wisdom, although they had been before in manifest error.
(Qur&apos;an, Ali &apos;Imran 3:164)</source>
        <translation>بے شک اللہ نے مومنوں پر بڑا احسان فرمایا کہ ان میں انہی میں سے ایک رسول بھیجا، جو انہیں اس کی آیتیں پڑھ کر سناتا ہے، انہیں پاک کرتا ہے اور انہیں کتاب و حکمت سکھاتا ہے، حالانکہ وہ اس سے پہلے کھلی گمراہی میں تھے۔
(قرآن، آل عمران 3:164)</translation>
    </message>
    <message>
        <source>The English translation of the Qur&apos;an is Saheeh International, taken with the Arabic text from the npm package quran-json (CC BY-SA 4.0). The supplications come from Debian&apos;s monajat-data (GPL-2+). See the NOTICE file for details.</source>
        <translation>قرآن کا انگریزی ترجمہ Saheeh International کا ہے، جو عربی متن کے ساتھ npm پیکیج quran-json (CC BY-SA 4.0) سے لیا گیا ہے۔ دعائیں Debian کے monajat-data (GPL-2+) سے ہیں۔ تفصیل کے لیے NOTICE فائل دیکھیں۔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>TfrmAssistantDlg</name>
    <message>
        <source>Import a hadith book (JSON)...</source>
        <translation>حدیث کی کتاب درآمد کریں (JSON)...</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>درآمد کی پیش رفت</translation>
    </message>
    <message>
        <source>Import a Hadith Book</source>
        <translation>حدیث کی کتاب درآمد کریں</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>کتاب پہلے سے انسٹال ہے</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already.<byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation>&quot;%1&quot; پہلے سے انسٹال ہے۔<byte value="xd"/>
<byte value="xd"/>
کیا اسے درآمد ہونے والی کتاب سے بدل دیا جائے؟</translation>
    </message>
    <message>
        <source>The collections written for this book could not be loaded.</source>
        <translation>اس کتاب کے لیے لکھے گئے مجموعے لوڈ نہیں ہو سکے۔</translation>
    </message>
    <message>
        <source>Import Failed!</source>
        <translation>درآمد ناکام!</translation>
    </message>
    <message>
        <source>The hadith book could not be imported:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>حدیث کی کتاب درآمد نہیں ہو سکی:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Hadith Book Imported!</source>
        <translation>حدیث کی کتاب درآمد ہو گئی!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
It is now the &quot;Active View&quot;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
اب یہ &quot;فعال منظر&quot; ہے۔</translation>
    </message>
    <message>
        <source>The Language Assistant will help you learn about Tarvix&apos;s powerful features...<byte value="xd"/>
<byte value="xd"/>
Please follow the Step-By-Step instructions...</source>
        <translation>زبان معاون آپ کو Tarvix کی طاقتور خصوصیات سے واقف ہونے میں مدد دے گا...<byte value="xd"/>
<byte value="xd"/>
براہِ کرم مرحلہ وار ہدایات پر عمل کریں...</translation>
    </message>
    <message>
        <source>Hadith Collections are a set of Ahadith (multiple hadith), which are collected by well known and reputable scholars. Collections of Ahadith can be translated into other languages.<byte value="xd"/>
<byte value="xd"/>
A collection therefore represents a set of Ahadith in a particular language.<byte value="xd"/>
<byte value="xd"/>
The list on the left hand side shows all collections which Tarvix can display.</source>
        <translation>حدیث کے مجموعے ان احادیث پر مشتمل ہیں جنہیں معروف اور معتبر علما نے جمع کیا ہے۔ احادیث کے مجموعوں کا دوسری زبانوں میں ترجمہ ہو سکتا ہے۔<byte value="xd"/>
<byte value="xd"/>
اس لیے ایک مجموعہ کسی خاص زبان میں احادیث پر مشتمل ہوتا ہے۔<byte value="xd"/>
<byte value="xd"/>
ساتھ والی فہرست وہ تمام مجموعے دکھاتی ہے جنہیں Tarvix دکھا سکتا ہے۔</translation>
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
        <translation>ایک وقت میں صرف ایک منظر دکھایا جا سکتا ہے۔<byte value="xd"/>
<byte value="xd"/>
&lt;B&gt;مناظر کے درمیان تبدیلی&lt;/B&gt;<byte value="xd"/>
<byte value="xd"/>
آپ مرکزی حدیث اسکرین میں<byte value="xd"/>
مناظر کی فہرست سے منظر چن کر<byte value="xd"/>
آسانی سے اسے منتخب کر سکتے ہیں۔<byte value="xd"/>
<byte value="xd"/>
جبکہ Corvale میں مناظر زیادہ<byte value="xd"/>
پیچیدہ ہیں، Tarvix میں منظر صرف<byte value="xd"/>
دکھایا جانے والا مجموعۂ حدیث ہے۔<byte value="xd"/>
<byte value="xd"/>
مناظر کی فہرست مرکزی حدیث<byte value="xd"/>
اسکرین کے نچلے حصے میں ہے۔</translation>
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
        <translation>مجموعوں کا منتظم آپ کو<byte value="xd"/>
حدیث کے نئے مجموعے شامل کرنے اور انسٹال شدہ<byte value="xd"/>
مجموعوں کی معلومات دیکھنے دیتا ہے۔<byte value="xd"/>
<byte value="xd"/>
اس میں یہ معلومات بھی شامل ہیں کہ<byte value="xd"/>
کسی مجموعے میں کتنی احادیث ہیں، اور<byte value="xd"/>
کسی خاص باب میں کتنی<byte value="xd"/>
احادیث ہیں۔<byte value="xd"/>
<byte value="xd"/>
نوٹ: مجموعوں کا منتظم<byte value="xd"/>
مرکزی &quot;زبانیں&quot;<byte value="xd"/>
مینو سے کھولا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>معاون</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>زبان معاون</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; پچھلا</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>اگلا &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Install Hadith Collection</source>
        <translation>مجموعۂ حدیث انسٹال کریں</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>Tarvix مجموعہ (*.dbh);;تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>As Salaamu Alaikum,</source>
        <translation>السلام علیکم،</translation>
    </message>
    <message>
        <source>Introduction!</source>
        <translation>تعارف!</translation>
    </message>
    <message>
        <source>If you&apos;re new to Tarvix, we strongly recommend you take the brief &quot;Introduction to Hadith Collections&quot;.<byte value="xd"/>
<byte value="xd"/>
You will gain an insight into how Tarvix utilises such concepts in just a few minutes!</source>
        <translation>اگر آپ Tarvix میں نئے ہیں تو ہمارا پُرزور مشورہ ہے کہ آپ مختصر &quot;حدیث کے مجموعوں کا تعارف&quot; دیکھ لیں۔<byte value="xd"/>
<byte value="xd"/>
چند ہی منٹوں میں آپ جان لیں گے کہ Tarvix ان تصورات کو کیسے استعمال کرتا ہے!</translation>
    </message>
    <message>
        <source>Closes the Language Assistant - you can always return at a later time.<byte value="xd"/>
<byte value="xd"/>
Don&apos;t forget you can use the Collections Manager to manage and install new Hadith Collections, this feature is accessible from the Languages menu.</source>
        <translation>زبان معاون بند کرتا ہے - آپ بعد میں کبھی بھی واپس آ سکتے ہیں۔<byte value="xd"/>
<byte value="xd"/>
یاد رکھیں کہ آپ حدیث کے نئے مجموعوں کے انتظام اور انسٹال کرنے کے لیے مجموعوں کا منتظم استعمال کر سکتے ہیں، یہ سہولت &quot;زبانیں&quot; مینو سے دستیاب ہے۔</translation>
    </message>
    <message>
        <source>Introduction to Hadith Collections|A brief look and explanation of Collections - Essential for new users.</source>
        <translation>حدیث کے مجموعوں کا تعارف|مجموعوں پر ایک مختصر نظر اور وضاحت - نئے صارفین کے لیے ضروری۔</translation>
    </message>
    <message>
        <source>Back to Tarvix|Exit the Language Assistant.</source>
        <translation>Tarvix پر واپس|زبان معاون سے باہر نکلیں۔</translation>
    </message>
    <message>
        <source>Currently Installed Hadith Collections</source>
        <translation>اس وقت انسٹال شدہ حدیث کے مجموعے</translation>
    </message>
    <message>
        <source>Collection Information</source>
        <translation>مجموعے کی معلومات</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>مجموعہ انسٹال کریں</translation>
    </message>
    <message>
        <source>Collections explained</source>
        <translation>مجموعوں کی وضاحت</translation>
    </message>
    <message>
        <source>Download more Hadith Collections from the Velorin website:</source>
        <translation>Velorin ویب سائٹ سے حدیث کے مزید مجموعے ڈاؤن لوڈ کریں:</translation>
    </message>
    <message>
        <source>Installed Hadith Collections (in their Groups)</source>
        <translation>انسٹال شدہ حدیث کے مجموعے (اپنے گروپوں میں)</translation>
    </message>
    <message>
        <source>The above Tree shows the Installed Hadith Collections, placed into their automatically created Groups.</source>
        <translation>اوپر کا درخت انسٹال شدہ حدیث کے مجموعے دکھاتا ہے، جو خودبخود بنے ہوئے گروپوں میں رکھے گئے ہیں۔</translation>
    </message>
    <message>
        <source>Groups Explained</source>
        <translation>گروپوں کی وضاحت</translation>
    </message>
    <message>
        <source>The &quot;Active&quot; View</source>
        <translation>&quot;فعال&quot; منظر</translation>
    </message>
    <message>
        <source>Easily Selecting a View...</source>
        <translation>منظر آسانی سے منتخب کرنا...</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>فعال منظر:</translation>
    </message>
    <message>
        <source>This is the &quot;Collections Manager&quot;...</source>
        <translation>یہ &quot;مجموعوں کا منتظم&quot; ہے...</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>حدیث کے مجموعوں کا منتظم - حدیث کے مختلف مجموعوں کی تشکیل</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>Tarvix کے لیے دستیاب حدیث کے مجموعے</translation>
    </message>
    <message>
        <source>Collection Manager</source>
        <translation>مجموعوں کا منتظم</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>تعارف</translation>
    </message>
    <message>
        <source>Step %1 of 5</source>
        <translation>مرحلہ %1 از 5</translation>
    </message>
    <message>
        <source>Hadith book or its editions (*.json);;All files (*)</source>
        <translation>حدیث کی کتاب یا اس کے نسخے (*.json);;تمام فائلیں (*)</translation>
    </message>
</context>
<context>
    <name>TfrmBadCollsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>انتباہ!</translation>
    </message>
    <message>
        <source>Damaged Hadith Collections</source>
        <translation>حدیث کے خراب مجموعے</translation>
    </message>
    <message>
        <source>Damaged Hadith Collection Files</source>
        <translation>حدیث کے مجموعوں کی خراب فائلیں</translation>
    </message>
    <message>
        <source>Damaged Installed Collection Files: -</source>
        <translation>انسٹال شدہ مجموعوں کی خراب فائلیں: -</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>فائلیں حذف کریں</translation>
    </message>
    <message>
        <source>One or more External Hadith Collections files in your Tarvix folder are damaged. They have not been loaded.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you delete the faulty files and obtain new copies of these Hadith Collections...</source>
        <translation>آپ کے Tarvix فولڈر میں حدیث کے بیرونی مجموعوں کی ایک یا زیادہ فائلیں خراب ہیں۔ انہیں لوڈ نہیں کیا گیا۔<byte value="xd"/>
<byte value="xd"/>
مشورہ ہے کہ آپ خراب فائلیں حذف کر کے حدیث کے ان مجموعوں کی نئی نقول حاصل کریں...</translation>
    </message>
</context>
<context>
    <name>TfrmBookmarks</name>
    <message>
        <source>Corvale Bookmarks (*.cbk);;All files (*)</source>
        <translation>Corvale بک مارکس (*.cbk);;تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>بک مارکس</translation>
    </message>
    <message>
        <source>My Bookmarks</source>
        <translation>میرے بک مارکس</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>جائیں</translation>
    </message>
    <message>
        <source>Goto Bookmark.</source>
        <translation>بک مارک پر جائیں۔</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Delete Bookmark.</source>
        <translation>بک مارک حذف کریں۔</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>بک مارکس درآمد کریں</translation>
    </message>
    <message>
        <source>Import Bookmarks from a file<byte value="xd"/>
into your collection.</source>
        <translation>کسی فائل سے بک مارکس<byte value="xd"/>
اپنے مجموعے میں درآمد کریں۔</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>بک مارکس برآمد کریں</translation>
    </message>
    <message>
        <source>Export your Bookmark collection<byte value="xd"/>
to a file.</source>
        <translation>اپنے بک مارکس کا مجموعہ<byte value="xd"/>
کسی فائل میں برآمد کریں۔</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>سب صاف کریں</translation>
    </message>
    <message>
        <source>Delete all Bookmarks in your collection.</source>
        <translation>اپنے مجموعے کے تمام بک مارکس حذف کریں۔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Close the Bookmarks window.</source>
        <translation>بک مارکس کی ونڈو بند کریں۔</translation>
    </message>
    <message>
        <source>Bookmark Added!</source>
        <translation>بک مارک شامل ہو گیا!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your collection.</source>
        <translation>بک مارک (%1) آپ کے مجموعے میں شامل کر دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Bookmark Not Saved!</source>
        <translation>بک مارک محفوظ نہیں ہوا!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your list, but your bookmarks file has not been written.<byte value="xd"/>
<byte value="xd"/>
The bookmark is kept only until %2 ends.</source>
        <translation>بک مارک (%1) آپ کی فہرست میں شامل کر دیا گیا ہے، لیکن آپ کی بک مارکس فائل نہیں لکھی گئی۔<byte value="xd"/>
<byte value="xd"/>
یہ بک مارک صرف %2 کے بند ہونے تک رہے گا۔</translation>
    </message>
    <message>
        <source>Delete Bookmark?</source>
        <translation>بک مارک حذف کریں؟</translation>
    </message>
    <message>
        <source>Delete Bookmark %1 from your collection?<byte value="xd"/>
<byte value="xd"/>
Are you sure?</source>
        <translation>بک مارک %1 اپنے مجموعے سے حذف کریں؟<byte value="xd"/>
<byte value="xd"/>
کیا آپ کو یقین ہے؟</translation>
    </message>
    <message>
        <source>Import into your Bookmarks?</source>
        <translation>اپنے بک مارکس میں درآمد کریں؟</translation>
    </message>
    <message>
        <source>This process will import all bookmarks from a seperate file into your collection.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>یہ عمل ایک الگ فائل سے تمام بک مارکس آپ کے مجموعے میں درآمد کرے گا۔<byte value="xd"/>
<byte value="xd"/>
کیا آپ جاری رکھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Export your Bookmarks?</source>
        <translation>اپنے بک مارکس برآمد کریں؟</translation>
    </message>
    <message>
        <source>This process will export all bookmarks in your collection to a seperate file for back-up, or to share with others.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>یہ عمل آپ کے مجموعے کے تمام بک مارکس بیک اپ کے لیے، یا دوسروں سے شیئر کرنے کے لیے، ایک الگ فائل میں برآمد کرے گا۔<byte value="xd"/>
<byte value="xd"/>
کیا آپ جاری رکھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>&quot;%1&quot; میں لکھا نہیں جا سکتا</translation>
    </message>
    <message>
        <source>Delete All Bookmarks?</source>
        <translation>تمام بک مارکس حذف کریں؟</translation>
    </message>
    <message>
        <source>This will delete All bookmarks in your collection.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you first backup (export your bookmarks to a file) before clearing your current collection.<byte value="xd"/>
<byte value="xd"/>
Do you wish to continue, and clear All bookmarks?</source>
        <translation>یہ آپ کے مجموعے کے تمام بک مارکس حذف کر دے گا۔<byte value="xd"/>
<byte value="xd"/>
مشورہ ہے کہ موجودہ مجموعہ صاف کرنے سے پہلے بیک اپ لے لیں (اپنے بک مارکس کسی فائل میں برآمد کر کے)۔<byte value="xd"/>
<byte value="xd"/>
کیا آپ جاری رکھنا اور تمام بک مارکس صاف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Export to</source>
        <translation>برآمد کے لیے بک مارکس فائل منتخب کریں</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Import</source>
        <translation>درآمد کے لیے بک مارکس فائل منتخب کریں</translation>
    </message>
</context>
<context>
    <name>TfrmCollInfoDlg</name>
    <message>
        <source>Collection Information</source>
        <translation>مجموعے کی معلومات</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>مترجم:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>قابلِ تلاش:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>احادیث کی تعداد:</translation>
    </message>
    <message>
        <source>Desciption</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Collection Information [</source>
        <translation>مجموعے کی معلومات [</translation>
    </message>
</context>
<context>
    <name>TfrmFindPassage</name>
    <message>
        <source>Find a Hadith from Its Text</source>
        <translation>متن سے حدیث تلاش کریں</translation>
    </message>
    <message>
        <source>Paste or type a passage of a hadith, in any language of your collections. Vowel marks are not needed, and some words may be missing or different.</source>
        <translation>کسی حدیث کا کوئی اقتباس چسپاں کریں یا لکھیں، اپنے مجموعوں کی کسی بھی زبان میں۔ اعراب ضروری نہیں، اور کچھ الفاظ کم یا مختلف ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Passage</source>
        <translation>اقتباس</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>تلاش</translation>
    </message>
    <message>
        <source>Find the hadiths that hold the passage in every installed collection.</source>
        <translation>ہر نصب شدہ مجموعے میں وہ احادیث تلاش کریں جن میں یہ اقتباس ہو۔</translation>
    </message>
    <message>
        <source>Hadiths found</source>
        <translation>ملنے والی احادیث</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Type or paste a passage first.</source>
        <translation>پہلے کوئی اقتباس لکھیں یا چسپاں کریں۔</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>تلاش جاری ہے...</translation>
    </message>
    <message>
        <source>No hadith holds this passage.</source>
        <translation>کسی حدیث میں یہ اقتباس نہیں۔</translation>
    </message>
    <message>
        <source>1 hadith found</source>
        <translation>1 حدیث ملی</translation>
    </message>
    <message>
        <source>%1 hadiths found, the closest first</source>
        <translation>%1 احادیث ملیں، قریب ترین پہلے</translation>
    </message>
</context>
<context>
    <name>TfrmGloss</name>
    <message>
        <source>Type word above to find it&apos;s proper spelling!</source>
        <translation>اوپر لفظ لکھیں تاکہ اس کا درست املا معلوم ہو!</translation>
    </message>
    <message>
        <source>Word is not in the Glossary!</source>
        <translation>یہ لفظ فرہنگ میں نہیں!</translation>
    </message>
    <message>
        <source>The spelling you entered is Correct!</source>
        <translation>آپ کا لکھا ہوا املا درست ہے!</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>فرہنگ</translation>
    </message>
    <message>
        <source>Glossary of Islamic and Arabic Terms</source>
        <translation>اسلامی اور عربی اصطلاحات کی فرہنگ</translation>
    </message>
    <message>
        <source>Term to look up</source>
        <translation>تلاش کی جانے والی اصطلاح</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>دیکھیں</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>بک مارکس</translation>
    </message>
    <message>
        <source>Word Query</source>
        <translation>لفظ کی جانچ</translation>
    </message>
    <message>
        <source>Previous term</source>
        <translation>پچھلی اصطلاح</translation>
    </message>
    <message>
        <source>Next term</source>
        <translation>اگلی اصطلاح</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>املا کے لیے لفظ</translation>
    </message>
    <message>
        <source>Find Proper Spelling</source>
        <translation>درست املا معلوم کریں</translation>
    </message>
    <message>
        <source>Close Word Query</source>
        <translation>لفظ کی جانچ بند کریں</translation>
    </message>
    <message>
        <source>&amp;Copy Preferred Spelling</source>
        <translation>ترجیحی املا کاپی کریں</translation>
    </message>
</context>
<context>
    <name>TfrmInit</name>
    <message>
        <source>Loading...</source>
        <translation>لوڈ ہو رہا ہے...</translation>
    </message>
    <message>
        <source>Supports Multiple-Languages!<byte value="xd"/>
[For Free Distribution only]</source>
        <translation>کئی زبانوں کی سہولت!<byte value="xd"/>
[صرف مفت تقسیم کے لیے]</translation>
    </message>
    <message>
        <source>TARVIX Version %1</source>
        <translation>TARVIX ورژن %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>ورژن %1</translation>
    </message>
    <message>
        <source>Installing Translation</source>
        <translation>ترجمہ انسٹال ہو رہا ہے</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Collection Missing!</source>
        <translation>مجموعہ موجود نہیں!</translation>
    </message>
    <message>
        <source>Collection Information [%1]</source>
        <translation>مجموعے کی معلومات [%1]</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>دستیاب نہیں</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>Windows لاگ آف/شٹ ڈاؤن</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Tarvix, would you like to do so?</source>
        <translation>Windows، Tarvix کو بند کرنا چاہتا ہے، کیا آپ ایسا کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>TARVIX  [Supports Multiple Hadith Collections and Languages]</source>
        <translation>TARVIX  [حدیث کے متعدد مجموعوں اور زبانوں کی سہولت]</translation>
    </message>
    <message>
        <source>A free reader of hadith collections, made by the Tarvix developers</source>
        <translation>حدیث کے مجموعے پڑھنے کا مفت پروگرام، Tarvix کے ڈویلپرز کی جانب سے</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>فائل</translation>
    </message>
    <message>
        <source>E&amp;xit Tarvix</source>
        <translation>Tarvix بند کریں</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>اوزار</translation>
    </message>
    <message>
        <source>&amp;Search The Hadith</source>
        <translation>احادیث میں تلاش</translation>
    </message>
    <message>
        <source>Hadiths &amp;Quoting a Verse...</source>
        <translation>کسی آیت کا حوالہ دینے والی احادیث...</translation>
    </message>
    <message>
        <source>&amp;Links Under Verses to Hadiths Quoting Them</source>
        <translation>آیات کے نیچے ان کا حوالہ دینے والی احادیث کے لنکس</translation>
    </message>
    <message>
        <source>&amp;Glossary of Islamic Terms</source>
        <translation>اسلامی اصطلاحات کی فرہنگ</translation>
    </message>
    <message>
        <source>My &amp;Bookmarks</source>
        <translation>میرے بک مارکس</translation>
    </message>
    <message>
        <source>Display &amp;Tips and Info</source>
        <translation>نکات اور معلومات دکھائیں</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>زبانیں</translation>
    </message>
    <message>
        <source>&amp;Collections Manager</source>
        <translation>مجموعوں کا منتظم</translation>
    </message>
    <message>
        <source>Language &amp;Assistant</source>
        <translation>زبان معاون</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>اختیارات</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>&amp;Remote Audio</source>
        <translation>ریموٹ آڈیو</translation>
    </message>
    <message>
        <source>&amp;Verify Software</source>
        <translation>سافٹ ویئر کی تصدیق</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>بارے میں</translation>
    </message>
    <message>
        <source>&amp;About Tarvix</source>
        <translation>Tarvix کے بارے میں</translation>
    </message>
    <message>
        <source>Tarvix on the &amp;Web</source>
        <translation>Tarvix ویب پر</translation>
    </message>
    <message>
        <source>Velorin Direct (&amp;News)</source>
        <translation>Velorin Direct (خبریں)</translation>
    </message>
    <message>
        <source>Jump to Hadith</source>
        <translation>حدیث پر جائیں</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>جائیں</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Add Bookmark.</source>
        <translation>بک مارک شامل کریں۔</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>بک مارکس</translation>
    </message>
    <message>
        <source>Hadith Categories</source>
        <translation>احادیث کے ابواب</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>فعال منظر:</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>تعداد دکھائیں</translation>
    </message>
    <message>
        <source>Hide Count</source>
        <translation>تعداد چھپائیں</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>حدیث کے مجموعوں کا منتظم - حدیث کے مختلف مجموعوں کی تشکیل</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>Tarvix کے لیے دستیاب حدیث کے مجموعے</translation>
    </message>
    <message>
        <source>Hadith Collection Information []</source>
        <translation>مجموعۂ حدیث کی معلومات []</translation>
    </message>
    <message>
        <source>Back to Hadith</source>
        <translation>حدیث پر واپس</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>مجموعہ انسٹال کریں</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>زبان معاون</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Brief Notes about Hadith Collections<byte value="xd"/>
and Collection Groups</source>
        <translation>حدیث کے مجموعوں اور ان کے گروپوں کے<byte value="xd"/>
بارے میں مختصر معلومات</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>مترجم:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>قابلِ تلاش:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>احادیث کی تعداد:</translation>
    </message>
    <message>
        <source>Desciption of this collection</source>
        <translation>اس مجموعے کی تفصیل</translation>
    </message>
    <message>
        <source>Category Report for this collection</source>
        <translation>اس مجموعے کے ابواب کی رپورٹ</translation>
    </message>
    <message>
        <source>(Double click to View the selected category)</source>
        <translation>(منتخب باب دیکھنے کے لیے ڈبل کلک کریں)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>باب</translation>
    </message>
    <message>
        <source>No. of Ahadith</source>
        <translation>احادیث کی تعداد</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>رپورٹ بنائیں</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation>مجموعہ ہٹائیں</translation>
    </message>
    <message>
        <source>Remove the selected collection that you installed.</source>
        <translation>آپ کا انسٹال کیا ہوا منتخب مجموعہ ہٹائیں۔</translation>
    </message>
    <message>
        <source>&amp;Import Hadith Books...</source>
        <translation>حدیث کی کتابیں درآمد کریں...</translation>
    </message>
    <message>
        <source>Import a &amp;Folder of Hadith Books...</source>
        <translation>حدیث کی کتابوں کا فولڈر درآمد کریں...</translation>
    </message>
    <message>
        <source>Import Hadith Books</source>
        <translation>حدیث کی کتابیں درآمد کریں</translation>
    </message>
    <message>
        <source>Hadith books (*.json);;All files (*)</source>
        <translation>حدیث کی کتابیں (*.json);;تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Import a Folder of Hadith Books</source>
        <translation>حدیث کی کتابوں کا فولڈر درآمد کریں</translation>
    </message>
    <message>
        <source>Cannot Remove Collection!</source>
        <translation>مجموعہ ہٹایا نہیں جا سکتا!</translation>
    </message>
    <message>
        <source>Remove Collection?</source>
        <translation>مجموعہ ہٹائیں؟</translation>
    </message>
    <message>
        <source>Collection Removed</source>
        <translation>مجموعہ ہٹا دیا گیا</translation>
    </message>
    <message>
        <source>Importing hadith books...</source>
        <translation>حدیث کی کتابیں درآمد ہو رہی ہیں...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already:<byte value="xd"/>
</source>
        <translation>&quot;%1&quot; پہلے سے انسٹال ہے:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
کیا اسے درآمد ہونے والی کتاب سے بدل دیا جائے؟</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>کتاب پہلے سے انسٹال ہے</translation>
    </message>
    <message>
        <source>No hadith book (*.json) was found in what you chose.</source>
        <translation>آپ کے انتخاب میں حدیث کی کوئی کتاب (*.json) نہیں ملی۔</translation>
    </message>
    <message>
        <source>What was imported</source>
        <translation>کیا درآمد ہوا</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>پیچھے</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>آگے</translation>
    </message>
    <message>
        <source>&amp;Jump to Hadith</source>
        <translation>حدیث پر جائیں</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>نوٹ شامل کریں...</translation>
    </message>
    <message>
        <source>Add or edit your note on this hadith.</source>
        <translation>اس حدیث پر اپنا نوٹ شامل کریں یا اس میں ترمیم کریں۔</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ترمیم</translation>
    </message>
    <message>
        <source>Add &amp;Note...</source>
        <translation>نوٹ شامل کریں...</translation>
    </message>
    <message>
        <source>My note on %1 of %2 (shown in every language of the group)</source>
        <translation>%2 کی %1 پر میرا نوٹ (گروپ کی ہر زبان میں دکھایا جاتا ہے)</translation>
    </message>
    <message>
        <source>Note not Saved!</source>
        <translation>نوٹ محفوظ نہیں ہوا!</translation>
    </message>
    <message>
        <source>Your note could not be saved in &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Please check that the folder can be written to.</source>
        <translation>آپ کا نوٹ &quot;%1&quot; میں محفوظ نہیں ہو سکا۔<byte value="xd"/>
<byte value="xd"/>
براہِ کرم دیکھ لیں کہ فولڈر میں لکھا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>پرنٹ کریں...</translation>
    </message>
    <message>
        <source>Export to P&amp;DF...</source>
        <translation>PDF میں برآمد کریں...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>کاپی</translation>
    </message>
    <message>
        <source>Copy &amp;Hadith</source>
        <translation>حدیث کاپی کریں</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>منظر</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>بڑا کریں</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>چھوٹا کریں</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>اصل سائز</translation>
    </message>
    <message>
        <source>Show the Group&apos;s Languages &amp;Side by Side</source>
        <translation>گروپ کی زبانیں ساتھ ساتھ دکھائیں</translation>
    </message>
    <message>
        <source> - Hadith %1</source>
        <translation> - حدیث %1</translation>
    </message>
    <message>
        <source>New Hadith Collection is ready!</source>
        <translation>حدیث کا نیا مجموعہ تیار ہے!</translation>
    </message>
    <message>
        <source>Your newly installed Hadith Collection is ready to read and has been set as the &quot;Active View&quot;.<byte value="xd"/>
<byte value="xd"/>
In future, you can select this Hadith Collection from the&quot;Active View&quot; list on the Main screen.</source>
        <translation>آپ کا نیا انسٹال شدہ مجموعۂ حدیث پڑھنے کے لیے تیار ہے اور اسے &quot;فعال منظر&quot; بنا دیا گیا ہے۔<byte value="xd"/>
<byte value="xd"/>
آئندہ آپ یہ مجموعۂ حدیث مرکزی اسکرین پر &quot;فعال منظر&quot; کی فہرست سے منتخب کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>&amp;Find a Hadith from Its Text...</source>
        <translation>متن سے حدیث تلاش کریں...</translation>
    </message>
    <message>
        <source>Export &amp;Notes and Bookmarks...</source>
        <translation>نوٹس اور بک مارکس برآمد کریں...</translation>
    </message>
    <message>
        <source>Import Notes and &amp;Bookmarks...</source>
        <translation>نوٹس اور بک مارکس درآمد کریں...</translation>
    </message>
    <message>
        <source>Notes and bookmarks (*.json);;All files (*)</source>
        <translation>نوٹس اور بک مارکس (*.json);;تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Export Notes and Bookmarks</source>
        <translation>نوٹس اور بک مارکس برآمد کریں</translation>
    </message>
    <message>
        <source>Import Notes and Bookmarks</source>
        <translation>نوٹس اور بک مارکس درآمد کریں</translation>
    </message>
    <message>
        <source>Not Exported!</source>
        <translation>برآمد نہیں ہوا!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Exported</source>
        <translation>نوٹس اور بک مارکس برآمد ہو گئے</translation>
    </message>
    <message>
        <source>Your notes and bookmarks have been written to &quot;%1&quot;.</source>
        <translation>آپ کے نوٹس اور بک مارکس &quot;%1&quot; میں لکھ دیے گئے ہیں۔</translation>
    </message>
    <message>
        <source>Not Imported!</source>
        <translation>درآمد نہیں ہوا!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Imported</source>
        <translation>نوٹس اور بک مارکس درآمد ہو گئے</translation>
    </message>
    <message>
        <source>%1 note(s) and %2 bookmark(s) were added; those you had already were left as they are.</source>
        <translation>%1 نوٹ اور %2 بک مارک شامل کیے گئے؛ جو پہلے سے موجود تھے وہ جوں کے توں رہے۔</translation>
    </message>
    <message>
        <source>Notes and Bookmarks</source>
        <translation>نوٹس اور بک مارکس</translation>
    </message>
    <message>
        <source>Some Notes or Bookmarks Could Not Be Placed</source>
        <translation>کچھ نوٹس یا بک مارکس اپنی جگہ نہیں رکھے جا سکے</translation>
    </message>
</context>
<context>
    <name>TfrmMissingFontsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>انتباہ!</translation>
    </message>
    <message>
        <source>Missing Fonts - Some Hadith Collections Cannot be displayed </source>
        <translation>فونٹس موجود نہیں - حدیث کے کچھ مجموعے دکھائے نہیں جا سکتے </translation>
    </message>
    <message>
        <source>Cannot display some collections - Font Missing</source>
        <translation>کچھ مجموعے دکھائے نہیں جا سکتے - فونٹ موجود نہیں</translation>
    </message>
    <message>
        <source>Affected Collection - &quot;Missing font name&quot;</source>
        <translation>متاثرہ مجموعہ - &quot;غائب فونٹ کا نام&quot;</translation>
    </message>
    <message>
        <source>Due to one or more fonts being missing, one or more External Hadith Collection files cannot be displayed <byte value="xd"/>
<byte value="xd"/>
To fix this problem you must install the missing fonts into your &quot;Windows Fonts folder&quot;. They can be downloaded from the Velorin website.</source>
        <translation>ایک یا زیادہ فونٹس موجود نہ ہونے کی وجہ سے، حدیث کے بیرونی مجموعوں کی ایک یا زیادہ فائلیں دکھائی نہیں جا سکتیں <byte value="xd"/>
<byte value="xd"/>
یہ مسئلہ حل کرنے کے لیے آپ کو غائب فونٹس اپنے &quot;Windows Fonts فولڈر&quot; میں انسٹال کرنے ہوں گے۔ یہ Velorin ویب سائٹ سے ڈاؤن لوڈ کیے جا سکتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source>Warning!</source>
        <translation>انتباہ!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خرابی!</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>معلومات!</translation>
    </message>
    <message>
        <source>Confirmation!</source>
        <translation>تصدیق!</translation>
    </message>
    <message>
        <source>Severe/Critical Error!</source>
        <translation>سنگین خرابی!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ختم کریں</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>دوبارہ کوشش</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نظرانداز</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <source>Velorin Direct</source>
        <translation>Velorin Direct</translation>
    </message>
    <message>
        <source>Velorin Direct - Latest Project and Software Updates News</source>
        <translation>Velorin Direct - منصوبے اور سافٹ ویئر اپ ڈیٹس کی تازہ خبریں</translation>
    </message>
    <message>
        <source>In Future, Show News at startup, if connection found</source>
        <translation>آئندہ، کنکشن ملنے پر آغاز میں خبریں دکھائیں</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>اپ ڈیٹ</translation>
    </message>
    <message>
        <source>Connecting to Velorin Server</source>
        <translation>Velorin سرور سے رابطہ ہو رہا ہے</translation>
    </message>
</context>
<context>
    <name>TfrmNoteDlg</name>
    <message>
        <source>My Note</source>
        <translation>میرا نوٹ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>نوٹ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>Green</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>سنہری</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>فیروزی</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>نیلا</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>جامنی</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>نقرئی</translation>
    </message>
    <message>
        <source>Maximise on startup</source>
        <translation>آغاز پر ونڈو بڑی کریں</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>آغاز پر خبریں (کنکشن ہونے پر)</translation>
    </message>
    <message>
        <source>Show Tips on startup</source>
        <translation>آغاز پر نکات دکھائیں</translation>
    </message>
    <message>
        <source>Auto Count Hadith in Category</source>
        <translation>باب میں احادیث خودکار گنیں</translation>
    </message>
    <message>
        <source>Highlight Glossary words</source>
        <translation>فرہنگ کے الفاظ نمایاں کریں</translation>
    </message>
    <message>
        <source>Show Helping Hints</source>
        <translation>مددگار اشارے دکھائیں</translation>
    </message>
    <message>
        <source>Keep window size and place</source>
        <translation>ونڈو کا سائز اور جگہ یاد رکھیں</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>TARVIX PREFERENCES</source>
        <translation>TARVIX کی ترجیحات</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>عمومی اختیارات</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>رنگوں کی اسکیم</translation>
    </message>
    <message>
        <source>Text Highlight Colour</source>
        <translation>متن نمایاں کرنے کا رنگ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>طے شدہ</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>انٹرفیس کی زبان</translation>
    </message>
    <message>
        <source>The language of the windows. It is used from the next start.</source>
        <translation>پروگرام کی ونڈوز کی زبان۔ یہ اگلی بار شروع کرنے پر لاگو ہوگی۔</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>سسٹم کی زبان</translation>
    </message>
    <message>
        <source>Cite by</source>
        <translation>حوالے کا نظام</translation>
    </message>
    <message>
        <source>Number in the collection</source>
        <translation>مجموعے میں نمبر</translation>
    </message>
</context>
<context>
    <name>TfrmRemoteAudioDlg</name>
    <message>
        <source>Remote Qur&apos;an Audio</source>
        <translation>قرآن کی ریموٹ آڈیو</translation>
    </message>
    <message>
        <source>REMOTE QUR&apos;AN RECITATION</source>
        <translation>قرآن کی ریموٹ تلاوت</translation>
    </message>
    <message>
        <source>Each verse&apos;s recitation is downloaded from a Velorin server when you click its audio icon, so an Internet connection is needed while you listen. The free RealAudio player software is required to play the recitations.</source>
        <translation>ہر آیت کی تلاوت اس کے آڈیو آئیکن پر کلک کرنے پر Velorin سرور سے ڈاؤن لوڈ ہوتی ہے، اس لیے سنتے وقت انٹرنیٹ کنکشن ضروری ہے۔ تلاوتیں چلانے کے لیے مفت RealAudio پلیئر سافٹ ویئر درکار ہے۔</translation>
    </message>
    <message>
        <source>Enable Remote Qur&apos;an Recitation</source>
        <translation>قرآن کی ریموٹ تلاوت فعال کریں</translation>
    </message>
    <message>
        <source>Recitation Server: </source>
        <translation>تلاوت سرور: </translation>
    </message>
    <message>
        <source>Enter the Velorin Qur&apos;an Recitation Server.</source>
        <translation>Velorin کا قرآن تلاوت سرور درج کریں۔</translation>
    </message>
    <message>
        <source>Default Server</source>
        <translation>طے شدہ سرور</translation>
    </message>
    <message>
        <source>Temporary Files Location (Directory)</source>
        <translation>عارضی فائلوں کا مقام (ڈائریکٹری)</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>فولڈر منتخب کریں</translation>
    </message>
    <message>
        <source>Clear Temp. Files</source>
        <translation>عارضی فائلیں صاف کریں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>طے شدہ</translation>
    </message>
    <message>
        <source>Choose Temp Dir</source>
        <translation>عارضی فولڈر منتخب کریں</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>عارضی فائلوں کا فولڈر نہیں!</translation>
    </message>
    <message>
        <source>The folder<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files.<byte value="xd"/>
<byte value="xd"/>
Please choose another folder.</source>
        <translation>فولڈر<byte value="xd"/>
%1<byte value="xd"/>
%2 ہے، جو کبھی عارضی فائلوں کے لیے استعمال نہیں ہوتا۔<byte value="xd"/>
<byte value="xd"/>
براہِ کرم کوئی دوسرا فولڈر منتخب کریں۔</translation>
    </message>
</context>
<context>
    <name>TfrmSearch</name>
    <message>
        <source>Search The Hadith</source>
        <translation>احادیث میں تلاش</translation>
    </message>
    <message>
        <source>Search for text in the Hadith</source>
        <translation>احادیث میں متن تلاش کریں</translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation>مجموعہ:</translation>
    </message>
    <message>
        <source>Search Scope:</source>
        <translation>تلاش کا دائرہ:</translation>
    </message>
    <message>
        <source>Search All Ahadith in the Collection</source>
        <translation>مجموعے کی تمام احادیث میں تلاش</translation>
    </message>
    <message>
        <source>Searches All Ahadith in the Collection</source>
        <translation>مجموعے کی تمام احادیث میں تلاش کرتا ہے</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>بڑے چھوٹے حروف کا لحاظ</translation>
    </message>
    <message>
        <source>If selected this option means that searching for<byte value="xd"/>
&quot;Word&quot; will only find results matching &quot;Word&quot;<byte value="xd"/>
but Not &quot;word&quot; because the case (capitalisation)<byte value="xd"/>
of the letters must match exactly.</source>
        <translation>یہ اختیار منتخب ہو تو<byte value="xd"/>
&quot;Word&quot; کی تلاش صرف &quot;Word&quot; سے ملنے والے نتائج دے گی<byte value="xd"/>
&quot;word&quot; نہیں، کیونکہ حروف کی بڑی/چھوٹی شکل<byte value="xd"/>
بالکل یکساں ہونی چاہیے۔</translation>
    </message>
    <message>
        <source>Whole word/phrase</source>
        <translation>پورا لفظ/جملہ</translation>
    </message>
    <message>
        <source>Search for whole words only, not<byte value="xd"/>
a partial word.</source>
        <translation>صرف پورے الفاظ تلاش کریں،<byte value="xd"/>
لفظ کا حصہ نہیں۔</translation>
    </message>
    <message>
        <source>Search my notes too</source>
        <translation>میرے نوٹس میں بھی تلاش کریں</translation>
    </message>
    <message>
        <source>Also list the hadiths whose note,<byte value="xd"/>
written by you, holds the text.</source>
        <translation>وہ احادیث بھی دکھائیں جن کے نوٹ میں،<byte value="xd"/>
جو آپ نے لکھا ہے، یہ متن موجود ہو۔</translation>
    </message>
    <message>
        <source>Ignore Arabic vowel marks and letter forms</source>
        <translation>عربی اعراب اور حروف کی شکلیں نظرانداز کریں</translation>
    </message>
    <message>
        <source>Find a word whatever its vowel marks, and whichever form of alef,<byte value="xd"/>
yeh, teh marbuta or hamza it is written with.</source>
        <translation>لفظ تلاش کریں چاہے اس پر کوئی بھی اعراب ہوں، اور چاہے وہ الف،<byte value="xd"/>
یاء، تائے مربوطہ یا ہمزہ کی کسی بھی شکل سے لکھا گیا ہو۔</translation>
    </message>
    <message>
        <source>Include other spellings (Glossary)</source>
        <translation>دوسرے املا بھی شامل کریں (فرہنگ)</translation>
    </message>
    <message>
        <source>When the word is a term of the glossary, also find the other<byte value="xd"/>
spellings the glossary lists for it.</source>
        <translation>جب لفظ فرہنگ کی اصطلاح ہو تو فرہنگ میں درج اس کے<byte value="xd"/>
دوسرے املا بھی تلاش کریں۔</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>تلاش برائے:</translation>
    </message>
    <message>
        <source>Enter the word/phrase you wish to search for.</source>
        <translation>وہ لفظ/جملہ درج کریں جسے آپ تلاش کرنا چاہتے ہیں۔</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش</translation>
    </message>
    <message>
        <source>Perform the search.</source>
        <translation>تلاش شروع کریں۔</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>تلاش کے نتائج:</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>تلاش کی رپورٹ</translation>
    </message>
    <message>
        <source>View a report of the Search Results. This will<byte value="xd"/>
display the Verses that contain the Search phrase.</source>
        <translation>تلاش کے نتائج کی رپورٹ دیکھیں۔ یہ<byte value="xd"/>
تلاش کا جملہ رکھنے والی احادیث دکھائے گی۔</translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation>جائیں...</translation>
    </message>
    <message>
        <source>Go to the selected verse.</source>
        <translation>منتخب حدیث پر جائیں۔</translation>
    </message>
    <message>
        <source>Add a Search Bookmark.<byte value="xd"/>
(Bookmarks your Search).</source>
        <translation>تلاش کا بک مارک شامل کریں۔<byte value="xd"/>
(آپ کی تلاش کو بک مارک کرتا ہے)۔</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>بک مارکس</translation>
    </message>
    <message>
        <source>View your Bookmark collection.</source>
        <translation>اپنے بک مارکس کا مجموعہ دیکھیں۔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Close the search dialog.</source>
        <translation>تلاش کی ونڈو بند کریں۔</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>کوئی نتیجہ نہیں ملا</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>1 نتیجہ ملا</translation>
    </message>
    <message>
        <source>%1 results found</source>
        <translation>%1 نتائج ملے</translation>
    </message>
    <message>
        <source>Select the Text/Translation that you wish to search,<byte value="xd"/>
i.e. the Language you wish to search.</source>
        <translation>وہ متن/ترجمہ منتخب کریں جس میں آپ تلاش کرنا چاہتے ہیں،<byte value="xd"/>
یعنی وہ زبان جس میں آپ تلاش کرنا چاہتے ہیں۔</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>الفاظ کی صورتیں ملائیں</translation>
    </message>
    <message>
        <source>Find the other forms of each word too: pray finds prayed and praying,<byte value="xd"/>
الصلاة finds بالصلاة and والصلاة. Whole words are matched, in any letter case.</source>
        <translation>ہر لفظ کی دوسری صورتیں بھی تلاش کریں: pray سے prayed اور praying ملتے ہیں،<byte value="xd"/>
الصلاة سے بالصلاة اور والصلاة۔ پورے الفاظ ملائے جاتے ہیں، حروف چھوٹے ہوں یا بڑے۔</translation>
    </message>
</context>
<context>
    <name>TfrmSearchReportDlg</name>
    <message>
        <source>Search Report</source>
        <translation>تلاش کی رپورٹ</translation>
    </message>
    <message>
        <source>Search Report []</source>
        <translation>تلاش کی رپورٹ []</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>پرنٹ کریں...</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>PDF میں برآمد کریں...</translation>
    </message>
    <message>
        <source>Hadith Search Report</source>
        <translation>احادیث میں تلاش کی رپورٹ</translation>
    </message>
</context>
<context>
    <name>TfrmTipsDlg</name>
    <message>
        <source>Tips and Info!</source>
        <translation>نکات اور معلومات!</translation>
    </message>
    <message>
        <source>Software Tips and Information</source>
        <translation>سافٹ ویئر کے نکات اور معلومات</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>کیا آپ جانتے ہیں؟</translation>
    </message>
    <message>
        <source>In Future, Show tips at startup</source>
        <translation>آئندہ، آغاز پر نکات دکھائیں</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; پچھلا</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>اگلا &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Double-clicking unfamilier words</source>
        <translation>ناآشنا الفاظ پر ڈبل کلک</translation>
    </message>
    <message>
        <source>Any Islamic and Arabic words within the text can be double-clicked to show the Glossary and reveal their meaning.</source>
        <translation>متن میں کسی بھی اسلامی یا عربی لفظ پر ڈبل کلک کر کے فرہنگ کھولی جا سکتی ہے اور اس کا مطلب دیکھا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>Bookmarking a Glossary Word</source>
        <translation>فرہنگ کے لفظ کو بک مارک کرنا</translation>
    </message>
    <message>
        <source>You can bookmark any Glossary term by clicking on the &quot;Add Bookmark&quot; button (B+) while in the glossary.</source>
        <translation>فرہنگ میں ہوتے ہوئے &quot;بک مارک شامل کریں&quot; بٹن (B+) پر کلک کر کے آپ فرہنگ کی کسی بھی اصطلاح کو بک مارک کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Find the proper spelling of Islamic Words</source>
        <translation>اسلامی الفاظ کا درست املا معلوم کریں</translation>
    </message>
    <message>
        <source>The Glossary has a &quot;Word Query&quot; feature which allows you to find the proper spelling of a Word by typing it in and clicking on the &quot;Find Proper Spelling&quot; button.</source>
        <translation>فرہنگ میں &quot;لفظ کی جانچ&quot; کی سہولت ہے جس سے آپ کوئی لفظ لکھ کر اور &quot;درست املا معلوم کریں&quot; بٹن پر کلک کر کے اس کا درست املا معلوم کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Visit www.tarvix.org</source>
        <translation>www.tarvix.org دیکھیں</translation>
    </message>
    <message>
        <source>You can visit the Velorin website at any time by clicking on the web address text in the top-right corner of a window. There you will find the latest news and additional Hadith Collections.</source>
        <translation>آپ کسی بھی وقت ونڈو کے اوپر ویب ایڈریس کے متن پر کلک کر کے Velorin ویب سائٹ دیکھ سکتے ہیں۔ وہاں آپ کو تازہ خبریں اور حدیث کے مزید مجموعے ملیں گے۔</translation>
    </message>
    <message>
        <source>Colour Scheme!</source>
        <translation>رنگوں کی اسکیم!</translation>
    </message>
    <message>
        <source>You can choose your own colour scheme for this software from the Options-&gt;Preferences menu.</source>
        <translation>آپ اختیارات-&gt;ترجیحات مینو سے اس سافٹ ویئر کے لیے اپنی پسند کی رنگوں کی اسکیم منتخب کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Multiple Languages!</source>
        <translation>کئی زبانیں!</translation>
    </message>
    <message>
        <source>With Tarvix you can view multiple hadith texts (called collections) in multiple languages! - For more information use the &quot;Language Assistant&quot; to help you get started.<byte value="xd"/>
<byte value="xd"/>
Additional Hadith Collections can be downloaded from the Velorin website and installed.</source>
        <translation>Tarvix کے ساتھ آپ حدیث کے متعدد متن (جنہیں مجموعے کہا جاتا ہے) متعدد زبانوں میں دیکھ سکتے ہیں! - مزید معلومات اور آغاز میں مدد کے لیے &quot;زبان معاون&quot; استعمال کریں۔<byte value="xd"/>
<byte value="xd"/>
حدیث کے مزید مجموعے Velorin ویب سائٹ سے ڈاؤن لوڈ کر کے انسٹال کیے جا سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Velorin Direct - Latest project news!</source>
        <translation>Velorin Direct - منصوبے کی تازہ خبریں!</translation>
    </message>
    <message>
        <source>Velorin Direct brings you the latest Velorin project news and updates info.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct is accessible from the &quot;About Menu&quot;.</source>
        <translation>Velorin Direct آپ کو Velorin منصوبے کی تازہ خبریں اور اپ ڈیٹس کی معلومات فراہم کرتا ہے۔<byte value="xd"/>
<byte value="xd"/>
Velorin Direct &quot;بارے میں&quot; مینو سے دستیاب ہے۔</translation>
    </message>
    <message>
        <source>Collections Manager</source>
        <translation>مجموعوں کا منتظم</translation>
    </message>
    <message>
        <source>The Collections Manager is the main area of the program that allows you to install Hadith Texts (called Collections). It also also provides information about a specific Hadith collection.</source>
        <translation>مجموعوں کا منتظم پروگرام کا مرکزی حصہ ہے جو آپ کو حدیث کے متن (جنہیں مجموعے کہا جاتا ہے) انسٹال کرنے دیتا ہے۔ یہ کسی خاص مجموعۂ حدیث کی معلومات بھی فراہم کرتا ہے۔</translation>
    </message>
    <message>
        <source>Hadith Counts</source>
        <translation>احادیث کی تعداد</translation>
    </message>
    <message>
        <source>The main screen features Show and Hide Hadith count features. These show and hide the count of individual hadith in a particular category.</source>
        <translation>مرکزی اسکرین پر احادیث کی تعداد دکھانے اور چھپانے کی سہولتیں ہیں۔ یہ کسی خاص باب میں احادیث کی تعداد دکھاتی اور چھپاتی ہیں۔</translation>
    </message>
    <message>
        <source>Helping Hints</source>
        <translation>مددگار اشارے</translation>
    </message>
    <message>
        <source>If &quot;Show Helping Hints&quot; option is turned on (Options-&gt;Preferences menu) then resting the cursor over buttons and text-boxes will tell you about their function.</source>
        <translation>اگر &quot;مددگار اشارے دکھائیں&quot; کا اختیار فعال ہو (اختیارات-&gt;ترجیحات مینو) تو بٹنوں اور ٹیکسٹ باکسز پر کرسر ٹھہرانے سے ان کا کام معلوم ہو جائے گا۔</translation>
    </message>
</context>
<context>
    <name>TfrmVerifydlg</name>
    <message>
        <source>Anti-Tamper</source>
        <translation>چھیڑ چھاڑ سے تحفظ</translation>
    </message>
    <message>
        <source>Verifies All Corvale Software Components</source>
        <translation>Corvale سافٹ ویئر کے تمام اجزا کی تصدیق کرتا ہے</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Verify Now</source>
        <translation>ابھی تصدیق کریں</translation>
    </message>
    <message>
        <source>Click on &quot;Verify Now&quot; to start...</source>
        <translation>&quot;ابھی تصدیق کریں&quot; پر کلک کر کے شروع کریں...</translation>
    </message>
</context>
<context>
    <name>TfrmVersePickDlg</name>
    <message>
        <source>Hadiths Quoting a Verse</source>
        <translation>کسی آیت کا حوالہ دینے والی احادیث</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>سورت:</translation>
    </message>
    <message>
        <source>&amp;Verse:</source>
        <translation>آیت:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
</context>
</TS>
