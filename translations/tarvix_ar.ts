<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>TAppReqFonts</name>
    <message>
        <source>Required Font Missing</source>
        <translation>خط مطلوب غير موجود</translation>
    </message>
</context>
<context>
    <name>TBookmarkList</name>
    <message>
        <source>Some Bookmarks could not be read!</source>
        <translation>تعذّرت قراءة بعض العلامات المرجعية!</translation>
    </message>
    <message>
        <source>Your Bookmarks file is damaged!</source>
        <translation>ملف علاماتك المرجعية تالف!</translation>
    </message>
    <message>
        <source>Your bookmarks file could not be read completely, so it has not been changed.<byte value="xd"/>
<byte value="xd"/>
Do you want to keep it as &quot;%1&quot; and save your bookmarks in a new file?<byte value="xd"/>
<byte value="xd"/>
If not, the changes you make stay only until Tarvix ends.</source>
        <translation>تعذّرت قراءة ملف علاماتك المرجعية كاملًا، لذا لم يُغيَّر.<byte value="xd"/>
<byte value="xd"/>
هل تريد الاحتفاظ به باسم &quot;%1&quot; وحفظ علاماتك المرجعية في ملف جديد؟<byte value="xd"/>
<byte value="xd"/>
إن لم تفعل، فلن تبقى التغييرات التي تجريها إلا حتى يُغلَق Tarvix.</translation>
    </message>
    <message>
        <source>You can&apos;t import your own collection!</source>
        <translation>لا يمكنك استيراد مجموعتك نفسها!</translation>
    </message>
    <message>
        <source>The file you selected for import contains your main collection of bookmarks.<byte value="xd"/>
<byte value="xd"/>
You cannot import from your main collection into your main collection!</source>
        <translation>الملف الذي اخترته للاستيراد يحتوي على مجموعتك الرئيسية من العلامات المرجعية.<byte value="xd"/>
<byte value="xd"/>
لا يمكنك الاستيراد من مجموعتك الرئيسية إلى مجموعتك الرئيسية!</translation>
    </message>
</context>
<context>
    <name>TDialogLook</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>A Software Error has occured!</source>
        <translation>حدث خطأ في البرنامج!</translation>
    </message>
</context>
<context>
    <name>THadithChoiceDlg</name>
    <message>
        <source>Which Hadith?</source>
        <translation>أي حديث؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one hadith. Choose the one to show:</source>
        <translation>&quot;%1&quot; يدل على أكثر من حديث. اختر الحديث الذي تريد عرضه:</translation>
    </message>
    <message>
        <source>Hadiths</source>
        <translation>الأحاديث</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Hadith %1 (its number in this collection)</source>
        <translation>حديث %1 (رقمه في هذه المجموعة)</translation>
    </message>
    <message>
        <source>Hadith %1 (%2: %3)</source>
        <translation>حديث %1 (%2: %3)</translation>
    </message>
</context>
<context>
    <name>THadithLabel</name>
    <message>
        <source>Hadith #%1</source>
        <translation>حديث رقم %1</translation>
    </message>
</context>
<context>
    <name>TIndexStatus</name>
    <message>
        <source>The search index of %1 could not be built; searches read every hadith (%2)</source>
        <translation>تعذّر بناء فهرس البحث لـ %1؛ سيقرأ البحث كل الأحاديث (%2)</translation>
    </message>
    <message>
        <source>Search indexes ready</source>
        <translation>فهارس البحث جاهزة</translation>
    </message>
    <message>
        <source>Indexing %1 for search: %2%</source>
        <translation>جارٍ بناء فهرس البحث لـ %1: %2%</translation>
    </message>
</context>
<context>
    <name>TJumpBox</name>
    <message>
        <source>The hadith&apos;s number, or any of its references: for example 2592, 4290b, 3604.1, 39:19 or Book 39, Hadith 19.</source>
        <translation>رقم الحديث أو أيّ مرجع من مراجعه: مثلًا 2592، 4290b، 3604.1، 39:19 أو Book 39, Hadith 19.</translation>
    </message>
</context>
<context>
    <name>TLinkCommands</name>
    <message>
        <source>Unclassified Hadith</source>
        <translation>حديث غير محدَّد الدرجة</translation>
    </message>
    <message>
        <source>No classification information is stored for this hadith within it&apos;s collection!</source>
        <translation>لا توجد معلومات عن درجة هذا الحديث في مجموعته!</translation>
    </message>
</context>
<context>
    <name>TOrvWebBrowser</name>
    <message>
        <source>%1 menu</source>
        <translation>قائمة %1</translation>
    </message>
</context>
<context>
    <name>TPageBuilder</name>
    <message>
        <source>Hadith Group:</source>
        <translation>زمرة الأحاديث:</translation>
    </message>
    <message>
        <source>Hadith Collection:</source>
        <translation>مجموعة الأحاديث:</translation>
    </message>
    <message>
        <source>Hadith Number: %1</source>
        <translation>رقم الحديث: %1</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>الباب:</translation>
    </message>
    <message>
        <source>Classification of this Hadith</source>
        <translation>درجة هذا الحديث</translation>
    </message>
    <message>
        <source>Information for this Hadith</source>
        <translation>معلومات هذا الحديث</translation>
    </message>
    <message>
        <source>Tarvix, a reader of hadith collections</source>
        <translation>Tarvix، قارئ لمجموعات الأحاديث</translation>
    </message>
    <message>
        <source>Tips for getting started</source>
        <translation>نصائح للبدء</translation>
    </message>
    <message>
        <source>No Ahadith found in this category!</source>
        <translation>لم يُعثَر على أحاديث في هذا الباب!</translation>
    </message>
    <message>
        <source>No Ahadith were found under this category, for the current Hadith collection. Use the &quot;Show Count&quot; feature to show which categories contain Ahadith, or select the &quot;Uncategorised&quot; category. Alternatively select another Hadith collection!</source>
        <translation>لم يُعثَر على أحاديث تحت هذا الباب في مجموعة الأحاديث الحالية. استخدم ميزة &quot;إظهار العدد&quot; لمعرفة الأبواب التي تحتوي على أحاديث، أو اختر باب &quot;Uncategorised&quot;. أو اختر مجموعة أحاديث أخرى!</translation>
    </message>
    <message>
        <source>could not be read from this collection (%1).</source>
        <translation>تعذّرت قراءته من هذه المجموعة (%1).</translation>
    </message>
    <message>
        <source>has no text in this collection.</source>
        <translation>ليس له نص في هذه المجموعة.</translation>
    </message>
    <message>
        <source>is not in this collection, which holds %1 hadiths.</source>
        <translation>غير موجود في هذه المجموعة، وعدد أحاديثها %1.</translation>
    </message>
    <message>
        <source>Item Count:</source>
        <translation>عدد العناصر:</translation>
    </message>
    <message>
        <source>References</source>
        <translation>المراجع</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>الأحكام</translation>
    </message>
</context>
<context>
    <name>TPagePrinting</name>
    <message>
        <source>Export to PDF</source>
        <translation>تصدير إلى PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; مجلد.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>تعذّرت كتابة الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>تعذّرت كتابة الملف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>صفحة</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>تعذّرت طباعة الصفحة.</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>فشل التصدير!</translation>
    </message>
    <message>
        <source>Printing Failed!</source>
        <translation>فشلت الطباعة!</translation>
    </message>
</context>
<context>
    <name>TPassageReport</name>
    <message>
        <source>Passage</source>
        <translation>المقطع</translation>
    </message>
</context>
<context>
    <name>TQRemoteAudio</name>
    <message>
        <source>Remote Recitation Server Error</source>
        <translation>خطأ في خادم التلاوة البعيد</translation>
    </message>
    <message>
        <source>Corvale was unable to download the RealAudio MetaData from the Recitation Server.<byte value="xd"/>
<byte value="xd"/>
Reason: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Check the &quot;Remote Audio&quot; settings which can be accessed from the &quot;Options&quot; Menu. Please also ensure that your internet connection is active.</source>
        <translation>تعذّر على Corvale تنزيل البيانات الوصفية لـ RealAudio من خادم التلاوة.<byte value="xd"/>
<byte value="xd"/>
السبب: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
تحقّق من إعدادات &quot;الصوت عن بُعد&quot; التي يمكن الوصول إليها من قائمة &quot;خيارات&quot;. ويُرجى أيضًا التأكد من أن اتصالك بالإنترنت نشط.</translation>
    </message>
    <message>
        <source>Recitation Not Available</source>
        <translation>التلاوة غير متاحة</translation>
    </message>
    <message>
        <source>The recitation index holds no usable file name for verse %1, so its recitation is neither downloaded nor played.<byte value="xd"/>
<byte value="xd"/>
Re-install this Software to restore the recitation index.</source>
        <translation>لا يحتوي فهرس التلاوات على اسم ملف صالح للآية %1، لذا لا تُنزَّل تلاوتها ولا تُشغَّل.<byte value="xd"/>
<byte value="xd"/>
أعِد تثبيت البرنامج لاستعادة فهرس التلاوات.</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>ليس مجلدًا للملفات المؤقتة!</translation>
    </message>
    <message>
        <source>The temporary files location<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files, so nothing has been deleted.<byte value="xd"/>
<byte value="xd"/>
Choose another folder with &quot;Choose Folder&quot;.</source>
        <translation>موقع الملفات المؤقتة<byte value="xd"/>
%1<byte value="xd"/>
هو %2، ولا يُستخدم أبدًا للملفات المؤقتة، لذا لم يُحذف شيء.<byte value="xd"/>
<byte value="xd"/>
اختر مجلدًا آخر بزر &quot;اختيار مجلد&quot;.</translation>
    </message>
    <message>
        <source>Delete Temporary files?</source>
        <translation>حذف الملفات المؤقتة؟</translation>
    </message>
    <message>
        <source>Would you like to delete the temporary files?<byte value="xd"/>
<byte value="xd"/>
Folder: %1</source>
        <translation>هل تريد حذف الملفات المؤقتة؟<byte value="xd"/>
<byte value="xd"/>
المجلد: %1</translation>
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
        <translation>تُوضَع مجموعات الأحاديث تلقائيًا في الزمر التي تنتمي إليها. ومجموعات الأحاديث المنتمية إلى زمرة المجموعات نفسها تحتوي على الأحاديث نفسها، لكنها تختلف في أمور أخرى كاللغة.<byte value="xd"/>
<byte value="xd"/>
فمثلًا، مجموعة الأحاديث [Dorrel and Anvesh (Arabic)] ومجموعة الأحاديث [Dorrel and Anvesh (English)] تنتميان إلى الزمرة نفسها [DORREL_ANVESH]، والمجموعة الثانية هي الترجمة الإنجليزية.<byte value="xd"/>
<byte value="xd"/>
تُنشأ الزمر تلقائيًا، فلا حاجة إلى تثبيت أي زمر إضافية.</translation>
    </message>
</context>
<context>
    <name>TReadingSession</name>
    <message>
        <source>Viewing a Hadith by it&apos;s Number</source>
        <translation>عرض حديث برقمه</translation>
    </message>
    <message>
        <source>There is no hadith %1 in %2: showing hadith %3</source>
        <translation>لا يوجد الحديث %1 في %2: يُعرض الحديث %3</translation>
    </message>
    <message>
        <source>Type the number of a hadith.</source>
        <translation>اكتب رقم حديث.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the number of a hadith.</source>
        <translation>&quot;%1&quot; ليس رقم حديث.</translation>
    </message>
    <message>
        <source>Welcome to Tarvix %1</source>
        <translation>مرحبًا بك في Tarvix %1</translation>
    </message>
    <message>
        <source>In the Name of Allah, Most Gracious, Most Merciful</source>
        <translation>بسم الله الرحمن الرحيم</translation>
    </message>
    <message>
        <source>Browsing Hadith Collection:</source>
        <translation>تصفّح مجموعة الأحاديث:</translation>
    </message>
    <message>
        <source> - Browsing Category :: %1</source>
        <translation> - تصفّح الباب :: %1</translation>
    </message>
    <message>
        <source>Hadith Category: %1</source>
        <translation>باب الأحاديث: %1</translation>
    </message>
    <message>
        <source>A Hadith collection you were using is no longer available, the file may have been removed, therefore you cannot access any Ahadith from this collection.<byte value="xd"/>
<byte value="xd"/>
If you wish to restore it&apos;s working order, please install the following Hadith Collection(s): -<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>لم تعد إحدى مجموعات الأحاديث التي كنت تستخدمها متاحة، وربما أُزيل ملفها، لذا لا يمكنك الوصول إلى أي أحاديث من هذه المجموعة.<byte value="xd"/>
<byte value="xd"/>
إن أردت إعادتها إلى العمل، فيُرجى تثبيت مجموعة (مجموعات) الأحاديث التالية: -<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No hadith in %1 carries the reference &quot;%2&quot;.</source>
        <translation>لا يوجد في %1 حديث يحمل المرجع &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TSearchReport</name>
    <message>
        <source>Search Report [%1]</source>
        <translation>تقرير البحث [%1]</translation>
    </message>
</context>
<context>
    <name>TTarvixProgram</name>
    <message>
        <source>Install Hadith Collection</source>
        <translation>تثبيت مجموعة أحاديث</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>مجموعة Tarvix (*.dbh);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>TTxPrefs</name>
    <message>
        <source>Preferences Not Saved</source>
        <translation>لم تُحفَظ التفضيلات</translation>
    </message>
    <message>
        <source>Your preferences could not be written to the settings file<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
They are in use until Tarvix is closed, but will be lost then.</source>
        <translation>تعذّرت كتابة تفضيلاتك في ملف الإعدادات<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
ستبقى سارية حتى يُغلَق Tarvix، لكنها ستضيع عندئذ.</translation>
    </message>
</context>
<context>
    <name>TVerification</name>
    <message>
        <source>Verification Failed!</source>
        <translation>فشل التحقق!</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>About Tarvix Version %1</source>
        <translation>حول Tarvix الإصدار %1</translation>
    </message>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>&quot;بسم الله الرحمن الرحيم&quot;</translation>
    </message>
    <message>
        <source>Certainly did Allah confer [great] favor upon the believers when He sent among them a Messenger from themselves, reciting to them His verses and purifying them and teaching them the Book and wisdom, although they had been before in manifest error.
(Qur&apos;an, Ali &apos;Imran 3:164)</source>
        <translation>لَقَدْ مَنَّ اللَّهُ عَلَى الْمُؤْمِنِينَ إِذْ بَعَثَ فِيهِمْ رَسُولًا مِنْ أَنْفُسِهِمْ يَتْلُو عَلَيْهِمْ آيَاتِهِ وَيُزَكِّيهِمْ وَيُعَلِّمُهُمُ الْكِتَابَ وَالْحِكْمَةَ وَإِنْ كَانُوا مِنْ قَبْلُ لَفِي ضَلَالٍ مُبِينٍ
(القرآن، آل عمران 3:164)</translation>
    </message>
    <message>
        <source>The English translation of the Qur&apos;an is Saheeh International, taken with the Arabic text from the npm package quran-json (CC BY-SA 4.0). The supplications come from Debian&apos;s monajat-data (GPL-2+). See the NOTICE file for details.</source>
        <translation>الترجمة الإنجليزية للقرآن هي ترجمة Saheeh International، مأخوذة مع النص العربي من حزمة npm المسماة quran-json (CC BY-SA 4.0). والأدعية مأخوذة من حزمة monajat-data في Debian (GPL-2+). انظر ملف NOTICE للتفاصيل.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TfrmAssistantDlg</name>
    <message>
        <source>Import a hadith book (JSON)...</source>
        <translation>استيراد كتاب حديث (JSON)...</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>تقدّم الاستيراد</translation>
    </message>
    <message>
        <source>Import a Hadith Book</source>
        <translation>استيراد كتاب حديث</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>الكتاب مثبَّت مسبقًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already.<byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation>&quot;%1&quot; مثبَّت مسبقًا.<byte value="xd"/>
<byte value="xd"/>
هل تستبدله بالكتاب الجاري استيراده؟</translation>
    </message>
    <message>
        <source>The collections written for this book could not be loaded.</source>
        <translation>تعذّر تحميل المجموعات المكتوبة لهذا الكتاب.</translation>
    </message>
    <message>
        <source>Import Failed!</source>
        <translation>فشل الاستيراد!</translation>
    </message>
    <message>
        <source>The hadith book could not be imported:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>تعذّر استيراد كتاب الحديث:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Hadith Book Imported!</source>
        <translation>تم استيراد كتاب الحديث!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
It is now the &quot;Active View&quot;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
وهو الآن &quot;العرض النشط&quot;.</translation>
    </message>
    <message>
        <source>The Language Assistant will help you learn about Tarvix&apos;s powerful features...<byte value="xd"/>
<byte value="xd"/>
Please follow the Step-By-Step instructions...</source>
        <translation>سيساعدك مساعد اللغات على التعرّف على ميزات Tarvix القوية...<byte value="xd"/>
<byte value="xd"/>
يُرجى اتباع التعليمات خطوة بخطوة...</translation>
    </message>
    <message>
        <source>Hadith Collections are a set of Ahadith (multiple hadith), which are collected by well known and reputable scholars. Collections of Ahadith can be translated into other languages.<byte value="xd"/>
<byte value="xd"/>
A collection therefore represents a set of Ahadith in a particular language.<byte value="xd"/>
<byte value="xd"/>
The list on the left hand side shows all collections which Tarvix can display.</source>
        <translation>مجموعات الأحاديث هي أحاديث جمعها علماء معروفون وموثوقون. ويمكن ترجمة مجموعات الأحاديث إلى لغات أخرى.<byte value="xd"/>
<byte value="xd"/>
لذا فالمجموعة تمثّل أحاديث بلغة معيّنة.<byte value="xd"/>
<byte value="xd"/>
تعرض القائمة المجاورة كل المجموعات التي يستطيع Tarvix عرضها.</translation>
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
        <translation>لا يمكن إظهار إلا عرض واحد في المرة الواحدة.<byte value="xd"/>
<byte value="xd"/>
&lt;B&gt;التبديل بين طرق العرض&lt;/B&gt;<byte value="xd"/>
<byte value="xd"/>
يمكنك بسهولة اختيار عرض في شاشة<byte value="xd"/>
الأحاديث الرئيسية باختياره من<byte value="xd"/>
قائمة طرق العرض.<byte value="xd"/>
<byte value="xd"/>
بينما طرق العرض في Corvale أكثر<byte value="xd"/>
تعقيدًا، فإن العرض في Tarvix هو ببساطة<byte value="xd"/>
مجموعة الأحاديث المعروضة.<byte value="xd"/>
<byte value="xd"/>
تقع قائمة طرق العرض في الجزء السفلي<byte value="xd"/>
من شاشة الأحاديث الرئيسية.</translation>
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
        <translation>يتيح لك مدير المجموعات<byte value="xd"/>
إضافة مجموعات أحاديث جديدة وعرض<byte value="xd"/>
معلومات عن المجموعات المثبَّتة.<byte value="xd"/>
<byte value="xd"/>
ويتضمن أيضًا معلومات عن<byte value="xd"/>
عدد الأحاديث في المجموعة،<byte value="xd"/>
وعدد الأحاديث في باب<byte value="xd"/>
معيّن.<byte value="xd"/>
<byte value="xd"/>
ملاحظة: يمكن الوصول إلى مدير المجموعات<byte value="xd"/>
من قائمة &quot;اللغات&quot;<byte value="xd"/>
الرئيسية.</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>المساعد</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>مساعد اللغات</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; السابق</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Install Hadith Collection</source>
        <translation>تثبيت مجموعة أحاديث</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>مجموعة Tarvix (*.dbh);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>As Salaamu Alaikum,</source>
        <translation>السلام عليكم،</translation>
    </message>
    <message>
        <source>Introduction!</source>
        <translation>مقدمة!</translation>
    </message>
    <message>
        <source>If you&apos;re new to Tarvix, we strongly recommend you take the brief &quot;Introduction to Hadith Collections&quot;.<byte value="xd"/>
<byte value="xd"/>
You will gain an insight into how Tarvix utilises such concepts in just a few minutes!</source>
        <translation>إن كنت جديدًا على Tarvix، فننصحك بشدة بأخذ الجولة الموجزة &quot;مقدمة إلى مجموعات الأحاديث&quot;.<byte value="xd"/>
<byte value="xd"/>
ستفهم في دقائق معدودة كيف يستخدم Tarvix هذه المفاهيم!</translation>
    </message>
    <message>
        <source>Closes the Language Assistant - you can always return at a later time.<byte value="xd"/>
<byte value="xd"/>
Don&apos;t forget you can use the Collections Manager to manage and install new Hadith Collections, this feature is accessible from the Languages menu.</source>
        <translation>يغلق مساعد اللغات - يمكنك العودة إليه دائمًا في وقت لاحق.<byte value="xd"/>
<byte value="xd"/>
لا تنسَ أنه يمكنك استخدام مدير المجموعات لإدارة مجموعات الأحاديث الجديدة وتثبيتها، وهذه الميزة متاحة من قائمة &quot;اللغات&quot;.</translation>
    </message>
    <message>
        <source>Introduction to Hadith Collections|A brief look and explanation of Collections - Essential for new users.</source>
        <translation>مقدمة إلى مجموعات الأحاديث|نظرة موجزة وشرح للمجموعات - ضروري للمستخدمين الجدد.</translation>
    </message>
    <message>
        <source>Back to Tarvix|Exit the Language Assistant.</source>
        <translation>العودة إلى Tarvix|الخروج من مساعد اللغات.</translation>
    </message>
    <message>
        <source>Currently Installed Hadith Collections</source>
        <translation>مجموعات الأحاديث المثبَّتة حاليًا</translation>
    </message>
    <message>
        <source>Collection Information</source>
        <translation>معلومات المجموعة</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>تثبيت مجموعة</translation>
    </message>
    <message>
        <source>Collections explained</source>
        <translation>شرح المجموعات</translation>
    </message>
    <message>
        <source>Download more Hadith Collections from the Velorin website:</source>
        <translation>نزّل مزيدًا من مجموعات الأحاديث من موقع Velorin:</translation>
    </message>
    <message>
        <source>Installed Hadith Collections (in their Groups)</source>
        <translation>مجموعات الأحاديث المثبَّتة (في زمرها)</translation>
    </message>
    <message>
        <source>The above Tree shows the Installed Hadith Collections, placed into their automatically created Groups.</source>
        <translation>تعرض الشجرة أعلاه مجموعات الأحاديث المثبَّتة، موضوعة في زمرها المنشأة تلقائيًا.</translation>
    </message>
    <message>
        <source>Groups Explained</source>
        <translation>شرح الزمر</translation>
    </message>
    <message>
        <source>The &quot;Active&quot; View</source>
        <translation>العرض &quot;النشط&quot;</translation>
    </message>
    <message>
        <source>Easily Selecting a View...</source>
        <translation>اختيار العرض بسهولة...</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>العرض النشط:</translation>
    </message>
    <message>
        <source>This is the &quot;Collections Manager&quot;...</source>
        <translation>هذا هو &quot;مدير المجموعات&quot;...</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>مدير مجموعات الأحاديث - إعداد مجموعات الأحاديث المختلفة</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>مجموعات الأحاديث المتاحة لـ Tarvix</translation>
    </message>
    <message>
        <source>Collection Manager</source>
        <translation>مدير المجموعات</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>مقدمة</translation>
    </message>
    <message>
        <source>Step %1 of 5</source>
        <translation>الخطوة %1 من 5</translation>
    </message>
    <message>
        <source>Hadith book or its editions (*.json);;All files (*)</source>
        <translation>كتاب حديث أو نسخه (*.json);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>TfrmBadCollsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Damaged Hadith Collections</source>
        <translation>مجموعات أحاديث تالفة</translation>
    </message>
    <message>
        <source>Damaged Hadith Collection Files</source>
        <translation>ملفات مجموعات أحاديث تالفة</translation>
    </message>
    <message>
        <source>Damaged Installed Collection Files: -</source>
        <translation>ملفات المجموعات المثبَّتة التالفة: -</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>حذف الملفات</translation>
    </message>
    <message>
        <source>One or more External Hadith Collections files in your Tarvix folder are damaged. They have not been loaded.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you delete the faulty files and obtain new copies of these Hadith Collections...</source>
        <translation>ملف أو أكثر من ملفات مجموعات الأحاديث الخارجية في مجلد Tarvix تالف، ولم يُحمَّل.<byte value="xd"/>
<byte value="xd"/>
يُنصح بحذف الملفات المعيبة والحصول على نسخ جديدة من مجموعات الأحاديث هذه...</translation>
    </message>
</context>
<context>
    <name>TfrmBookmarks</name>
    <message>
        <source>Corvale Bookmarks (*.cbk);;All files (*)</source>
        <translation>علامات Corvale (*.cbk);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>العلامات المرجعية</translation>
    </message>
    <message>
        <source>My Bookmarks</source>
        <translation>علاماتي المرجعية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>انتقل</translation>
    </message>
    <message>
        <source>Goto Bookmark.</source>
        <translation>الانتقال إلى العلامة.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete Bookmark.</source>
        <translation>حذف العلامة.</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>استيراد العلامات</translation>
    </message>
    <message>
        <source>Import Bookmarks from a file<byte value="xd"/>
into your collection.</source>
        <translation>استيراد علامات مرجعية من ملف<byte value="xd"/>
إلى مجموعتك.</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>تصدير العلامات</translation>
    </message>
    <message>
        <source>Export your Bookmark collection<byte value="xd"/>
to a file.</source>
        <translation>تصدير مجموعة علاماتك المرجعية<byte value="xd"/>
إلى ملف.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Delete all Bookmarks in your collection.</source>
        <translation>حذف كل العلامات المرجعية في مجموعتك.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Close the Bookmarks window.</source>
        <translation>إغلاق نافذة العلامات المرجعية.</translation>
    </message>
    <message>
        <source>Bookmark Added!</source>
        <translation>أُضيفت العلامة!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your collection.</source>
        <translation>أُضيفت العلامة (%1) إلى مجموعتك.</translation>
    </message>
    <message>
        <source>Bookmark Not Saved!</source>
        <translation>لم تُحفَظ العلامة!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your list, but your bookmarks file has not been written.<byte value="xd"/>
<byte value="xd"/>
The bookmark is kept only until %2 ends.</source>
        <translation>أُضيفت العلامة (%1) إلى قائمتك، لكن لم يُكتَب ملف علاماتك المرجعية.<byte value="xd"/>
<byte value="xd"/>
لن تبقى العلامة إلا حتى ينتهي %2.</translation>
    </message>
    <message>
        <source>Delete Bookmark?</source>
        <translation>حذف العلامة؟</translation>
    </message>
    <message>
        <source>Delete Bookmark %1 from your collection?<byte value="xd"/>
<byte value="xd"/>
Are you sure?</source>
        <translation>حذف العلامة %1 من مجموعتك؟<byte value="xd"/>
<byte value="xd"/>
هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Import into your Bookmarks?</source>
        <translation>الاستيراد إلى علاماتك المرجعية؟</translation>
    </message>
    <message>
        <source>This process will import all bookmarks from a seperate file into your collection.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>ستستورد هذه العملية كل العلامات المرجعية من ملف منفصل إلى مجموعتك.<byte value="xd"/>
<byte value="xd"/>
هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Export your Bookmarks?</source>
        <translation>تصدير علاماتك المرجعية؟</translation>
    </message>
    <message>
        <source>This process will export all bookmarks in your collection to a seperate file for back-up, or to share with others.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>ستصدّر هذه العملية كل العلامات المرجعية في مجموعتك إلى ملف منفصل للنسخ الاحتياطي، أو لمشاركتها مع الآخرين.<byte value="xd"/>
<byte value="xd"/>
هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>تتعذّر الكتابة في &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete All Bookmarks?</source>
        <translation>حذف كل العلامات المرجعية؟</translation>
    </message>
    <message>
        <source>This will delete All bookmarks in your collection.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you first backup (export your bookmarks to a file) before clearing your current collection.<byte value="xd"/>
<byte value="xd"/>
Do you wish to continue, and clear All bookmarks?</source>
        <translation>سيحذف هذا كل العلامات المرجعية في مجموعتك.<byte value="xd"/>
<byte value="xd"/>
يُنصح بأخذ نسخة احتياطية أولًا (بتصدير علاماتك المرجعية إلى ملف) قبل مسح مجموعتك الحالية.<byte value="xd"/>
<byte value="xd"/>
هل تريد المتابعة ومسح كل العلامات المرجعية؟</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Export to</source>
        <translation>اختر ملف العلامات المرجعية للتصدير إليه</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Import</source>
        <translation>اختر ملف العلامات المرجعية للاستيراد منه</translation>
    </message>
</context>
<context>
    <name>TfrmCollInfoDlg</name>
    <message>
        <source>Collection Information</source>
        <translation>معلومات المجموعة</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>المترجم:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>قابلة للبحث:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>عدد الأحاديث:</translation>
    </message>
    <message>
        <source>Desciption</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Collection Information [</source>
        <translation>معلومات المجموعة [</translation>
    </message>
</context>
<context>
    <name>TfrmFindPassage</name>
    <message>
        <source>Find a Hadith from Its Text</source>
        <translation>البحث عن حديث من نصّه</translation>
    </message>
    <message>
        <source>Paste or type a passage of a hadith, in any language of your collections. Vowel marks are not needed, and some words may be missing or different.</source>
        <translation>الصق مقطعًا من حديث أو اكتبه، بأي لغة من لغات مجموعاتك. لا حاجة إلى الحركات، ولا بأس إن نقصت بعض الكلمات أو اختلفت.</translation>
    </message>
    <message>
        <source>Passage</source>
        <translation>المقطع</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Find the hadiths that hold the passage in every installed collection.</source>
        <translation>البحث عن الأحاديث التي تتضمن المقطع في كل المجموعات المثبّتة.</translation>
    </message>
    <message>
        <source>Hadiths found</source>
        <translation>الأحاديث الموجودة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Type or paste a passage first.</source>
        <translation>اكتب مقطعًا أو الصقه أولًا.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>جارٍ البحث...</translation>
    </message>
    <message>
        <source>No hadith holds this passage.</source>
        <translation>لا يوجد حديث يتضمن هذا المقطع.</translation>
    </message>
    <message>
        <source>1 hadith found</source>
        <translation>عُثر على حديث واحد</translation>
    </message>
    <message>
        <source>%1 hadiths found, the closest first</source>
        <translation>الأحاديث الموجودة: %1، الأقرب أولًا</translation>
    </message>
</context>
<context>
    <name>TfrmGloss</name>
    <message>
        <source>Type word above to find it&apos;s proper spelling!</source>
        <translation>اكتب الكلمة أعلاه لمعرفة تهجئتها الصحيحة!</translation>
    </message>
    <message>
        <source>Word is not in the Glossary!</source>
        <translation>الكلمة ليست في المسرد!</translation>
    </message>
    <message>
        <source>The spelling you entered is Correct!</source>
        <translation>التهجئة التي أدخلتها صحيحة!</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>المسرد</translation>
    </message>
    <message>
        <source>Glossary of Islamic and Arabic Terms</source>
        <translation>مسرد المصطلحات الإسلامية والعربية</translation>
    </message>
    <message>
        <source>Term to look up</source>
        <translation>المصطلح المراد البحث عنه</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>ابحث</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>Word Query</source>
        <translation>استعلام عن كلمة</translation>
    </message>
    <message>
        <source>Previous term</source>
        <translation>المصطلح السابق</translation>
    </message>
    <message>
        <source>Next term</source>
        <translation>المصطلح التالي</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>الكلمة المراد تهجئتها</translation>
    </message>
    <message>
        <source>Find Proper Spelling</source>
        <translation>ابحث عن التهجئة الصحيحة</translation>
    </message>
    <message>
        <source>Close Word Query</source>
        <translation>إغلاق الاستعلام</translation>
    </message>
    <message>
        <source>&amp;Copy Preferred Spelling</source>
        <translation>نسخ التهجئة المفضّلة</translation>
    </message>
</context>
<context>
    <name>TfrmInit</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Supports Multiple-Languages!<byte value="xd"/>
[For Free Distribution only]</source>
        <translation>يدعم لغات متعددة!<byte value="xd"/>
[للتوزيع المجاني فقط]</translation>
    </message>
    <message>
        <source>TARVIX Version %1</source>
        <translation>TARVIX الإصدار %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Installing Translation</source>
        <translation>جارٍ تثبيت الترجمة</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Collection Missing!</source>
        <translation>المجموعة مفقودة!</translation>
    </message>
    <message>
        <source>Collection Information [%1]</source>
        <translation>معلومات المجموعة [%1]</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>تسجيل الخروج/إيقاف تشغيل Windows</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Tarvix, would you like to do so?</source>
        <translation>يحاول Windows إغلاق Tarvix، فهل تريد ذلك؟</translation>
    </message>
    <message>
        <source>TARVIX  [Supports Multiple Hadith Collections and Languages]</source>
        <translation>TARVIX  [يدعم مجموعات أحاديث ولغات متعددة]</translation>
    </message>
    <message>
        <source>A free reader of hadith collections, made by the Tarvix developers</source>
        <translation>قارئ مجاني لمجموعات الأحاديث، من إعداد مطوّري Tarvix</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>E&amp;xit Tarvix</source>
        <translation>إنهاء Tarvix</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>&amp;Search The Hadith</source>
        <translation>البحث في الأحاديث</translation>
    </message>
    <message>
        <source>Hadiths &amp;Quoting a Verse...</source>
        <translation>أحاديث تستشهد بآية...</translation>
    </message>
    <message>
        <source>&amp;Links Under Verses to Hadiths Quoting Them</source>
        <translation>روابط تحت الآيات إلى الأحاديث المستشهِدة بها</translation>
    </message>
    <message>
        <source>&amp;Glossary of Islamic Terms</source>
        <translation>مسرد المصطلحات الإسلامية</translation>
    </message>
    <message>
        <source>My &amp;Bookmarks</source>
        <translation>علاماتي المرجعية</translation>
    </message>
    <message>
        <source>Display &amp;Tips and Info</source>
        <translation>عرض النصائح والمعلومات</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>&amp;Collections Manager</source>
        <translation>مدير المجموعات</translation>
    </message>
    <message>
        <source>Language &amp;Assistant</source>
        <translation>مساعد اللغات</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>&amp;Remote Audio</source>
        <translation>الصوت عن بُعد</translation>
    </message>
    <message>
        <source>&amp;Verify Software</source>
        <translation>التحقق من البرنامج</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>&amp;About Tarvix</source>
        <translation>حول Tarvix</translation>
    </message>
    <message>
        <source>Tarvix on the &amp;Web</source>
        <translation>Tarvix على الويب</translation>
    </message>
    <message>
        <source>Velorin Direct (&amp;News)</source>
        <translation>Velorin Direct (الأخبار)</translation>
    </message>
    <message>
        <source>Jump to Hadith</source>
        <translation>الانتقال إلى حديث</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>انتقل</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Add Bookmark.</source>
        <translation>إضافة علامة مرجعية.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>Hadith Categories</source>
        <translation>أبواب الأحاديث</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>العرض النشط:</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>إظهار العدد</translation>
    </message>
    <message>
        <source>Hide Count</source>
        <translation>إخفاء العدد</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>مدير مجموعات الأحاديث - إعداد مجموعات الأحاديث المختلفة</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>مجموعات الأحاديث المتاحة لـ Tarvix</translation>
    </message>
    <message>
        <source>Hadith Collection Information []</source>
        <translation>معلومات مجموعة الأحاديث []</translation>
    </message>
    <message>
        <source>Back to Hadith</source>
        <translation>العودة إلى الحديث</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>تثبيت مجموعة</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>مساعد اللغات</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Brief Notes about Hadith Collections<byte value="xd"/>
and Collection Groups</source>
        <translation>ملاحظات موجزة عن مجموعات الأحاديث<byte value="xd"/>
وزمر المجموعات</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>المترجم:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>قابلة للبحث:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>عدد الأحاديث:</translation>
    </message>
    <message>
        <source>Desciption of this collection</source>
        <translation>وصف هذه المجموعة</translation>
    </message>
    <message>
        <source>Category Report for this collection</source>
        <translation>تقرير الأبواب لهذه المجموعة</translation>
    </message>
    <message>
        <source>(Double click to View the selected category)</source>
        <translation>(انقر مرتين لعرض الباب المحدد)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الباب</translation>
    </message>
    <message>
        <source>No. of Ahadith</source>
        <translation>عدد الأحاديث</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>إنشاء التقرير</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation>إزالة المجموعة</translation>
    </message>
    <message>
        <source>Remove the selected collection that you installed.</source>
        <translation>إزالة المجموعة المحددة التي ثبّتَّها.</translation>
    </message>
    <message>
        <source>&amp;Import Hadith Books...</source>
        <translation>استيراد كتب حديث...</translation>
    </message>
    <message>
        <source>Import a &amp;Folder of Hadith Books...</source>
        <translation>استيراد مجلد كتب حديث...</translation>
    </message>
    <message>
        <source>Import Hadith Books</source>
        <translation>استيراد كتب حديث</translation>
    </message>
    <message>
        <source>Hadith books (*.json);;All files (*)</source>
        <translation>كتب حديث (*.json);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Import a Folder of Hadith Books</source>
        <translation>استيراد مجلد كتب حديث</translation>
    </message>
    <message>
        <source>Cannot Remove Collection!</source>
        <translation>تتعذّر إزالة المجموعة!</translation>
    </message>
    <message>
        <source>Remove Collection?</source>
        <translation>إزالة المجموعة؟</translation>
    </message>
    <message>
        <source>Collection Removed</source>
        <translation>أُزيلت المجموعة</translation>
    </message>
    <message>
        <source>Importing hadith books...</source>
        <translation>جارٍ استيراد كتب الحديث...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already:<byte value="xd"/>
</source>
        <translation>&quot;%1&quot; مثبَّت مسبقًا:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
هل تستبدله بالكتاب الجاري استيراده؟</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>الكتاب مثبَّت مسبقًا</translation>
    </message>
    <message>
        <source>No hadith book (*.json) was found in what you chose.</source>
        <translation>لم يُعثَر على أي كتاب حديث (*.json) فيما اخترته.</translation>
    </message>
    <message>
        <source>What was imported</source>
        <translation>ما تم استيراده</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>&amp;Jump to Hadith</source>
        <translation>الانتقال إلى حديث</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>إضافة ملاحظة...</translation>
    </message>
    <message>
        <source>Add or edit your note on this hadith.</source>
        <translation>أضف ملاحظتك على هذا الحديث أو عدّلها.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Add &amp;Note...</source>
        <translation>إضافة ملاحظة...</translation>
    </message>
    <message>
        <source>My note on %1 of %2 (shown in every language of the group)</source>
        <translation>ملاحظتي على %1 من %2 (تظهر في كل لغات الزمرة)</translation>
    </message>
    <message>
        <source>Note not Saved!</source>
        <translation>لم تُحفَظ الملاحظة!</translation>
    </message>
    <message>
        <source>Your note could not be saved in &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Please check that the folder can be written to.</source>
        <translation>تعذّر حفظ ملاحظتك في &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
يُرجى التأكد من إمكانية الكتابة في المجلد.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>طباعة...</translation>
    </message>
    <message>
        <source>Export to P&amp;DF...</source>
        <translation>تصدير إلى PDF...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy &amp;Hadith</source>
        <translation>نسخ الحديث</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>إعادة ضبط التكبير</translation>
    </message>
    <message>
        <source>Show the Group&apos;s Languages &amp;Side by Side</source>
        <translation>عرض لغات الزمرة جنبًا إلى جنب</translation>
    </message>
    <message>
        <source> - Hadith %1</source>
        <translation> - حديث %1</translation>
    </message>
    <message>
        <source>New Hadith Collection is ready!</source>
        <translation>مجموعة الأحاديث الجديدة جاهزة!</translation>
    </message>
    <message>
        <source>Your newly installed Hadith Collection is ready to read and has been set as the &quot;Active View&quot;.<byte value="xd"/>
<byte value="xd"/>
In future, you can select this Hadith Collection from the&quot;Active View&quot; list on the Main screen.</source>
        <translation>مجموعة الأحاديث التي ثبّتَّها للتو جاهزة للقراءة، وقد عُيِّنت &quot;العرض النشط&quot;.<byte value="xd"/>
<byte value="xd"/>
يمكنك لاحقًا اختيار مجموعة الأحاديث هذه من قائمة &quot;العرض النشط&quot; في الشاشة الرئيسية.</translation>
    </message>
    <message>
        <source>&amp;Find a Hadith from Its Text...</source>
        <translation>البحث عن حديث من نصّه...</translation>
    </message>
    <message>
        <source>Export &amp;Notes and Bookmarks...</source>
        <translation>تصدير الملاحظات والعلامات...</translation>
    </message>
    <message>
        <source>Import Notes and &amp;Bookmarks...</source>
        <translation>استيراد الملاحظات والعلامات...</translation>
    </message>
    <message>
        <source>Notes and bookmarks (*.json);;All files (*)</source>
        <translation>الملاحظات والعلامات المرجعية (*.json);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Export Notes and Bookmarks</source>
        <translation>تصدير الملاحظات والعلامات</translation>
    </message>
    <message>
        <source>Import Notes and Bookmarks</source>
        <translation>استيراد الملاحظات والعلامات</translation>
    </message>
    <message>
        <source>Not Exported!</source>
        <translation>لم يتم التصدير!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Exported</source>
        <translation>تم تصدير الملاحظات والعلامات</translation>
    </message>
    <message>
        <source>Your notes and bookmarks have been written to &quot;%1&quot;.</source>
        <translation>كُتبت ملاحظاتك وعلاماتك المرجعية في &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not Imported!</source>
        <translation>لم يتم الاستيراد!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Imported</source>
        <translation>تم استيراد الملاحظات والعلامات</translation>
    </message>
    <message>
        <source>%1 note(s) and %2 bookmark(s) were added; those you had already were left as they are.</source>
        <translation>أُضيف من الملاحظات: %1، ومن العلامات المرجعية: %2؛ وبقي ما كان لديك منها على حاله.</translation>
    </message>
    <message>
        <source>Notes and Bookmarks</source>
        <translation>الملاحظات والعلامات</translation>
    </message>
    <message>
        <source>Some Notes or Bookmarks Could Not Be Placed</source>
        <translation>تعذّر وضع بعض الملاحظات أو العلامات في مواضعها</translation>
    </message>
</context>
<context>
    <name>TfrmMissingFontsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Missing Fonts - Some Hadith Collections Cannot be displayed </source>
        <translation>خطوط مفقودة - يتعذّر عرض بعض مجموعات الأحاديث </translation>
    </message>
    <message>
        <source>Cannot display some collections - Font Missing</source>
        <translation>يتعذّر عرض بعض المجموعات - خط مفقود</translation>
    </message>
    <message>
        <source>Affected Collection - &quot;Missing font name&quot;</source>
        <translation>المجموعة المتأثرة - &quot;اسم الخط المفقود&quot;</translation>
    </message>
    <message>
        <source>Due to one or more fonts being missing, one or more External Hadith Collection files cannot be displayed <byte value="xd"/>
<byte value="xd"/>
To fix this problem you must install the missing fonts into your &quot;Windows Fonts folder&quot;. They can be downloaded from the Velorin website.</source>
        <translation>بسبب فقدان خط أو أكثر، يتعذّر عرض ملف أو أكثر من ملفات مجموعات الأحاديث الخارجية <byte value="xd"/>
<byte value="xd"/>
لحل هذه المشكلة يجب تثبيت الخطوط المفقودة في &quot;مجلد الخطوط في Windows&quot;. ويمكن تنزيلها من موقع Velorin.</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>معلومات!</translation>
    </message>
    <message>
        <source>Confirmation!</source>
        <translation>تأكيد!</translation>
    </message>
    <message>
        <source>Severe/Critical Error!</source>
        <translation>خطأ فادح!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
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
        <translation>Velorin Direct - آخر أخبار المشروع وتحديثات البرنامج</translation>
    </message>
    <message>
        <source>In Future, Show News at startup, if connection found</source>
        <translation>مستقبلًا، اعرض الأخبار عند البدء إن وُجد اتصال</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Connecting to Velorin Server</source>
        <translation>جارٍ الاتصال بخادم Velorin</translation>
    </message>
</context>
<context>
    <name>TfrmNoteDlg</name>
    <message>
        <source>My Note</source>
        <translation>ملاحظتي</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>الملاحظة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>Maximise on startup</source>
        <translation>تكبير النافذة عند البدء</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>الأخبار عند البدء (عند الاتصال)</translation>
    </message>
    <message>
        <source>Show Tips on startup</source>
        <translation>عرض النصائح عند البدء</translation>
    </message>
    <message>
        <source>Auto Count Hadith in Category</source>
        <translation>عدّ أحاديث الباب تلقائيًا</translation>
    </message>
    <message>
        <source>Highlight Glossary words</source>
        <translation>تمييز كلمات المسرد</translation>
    </message>
    <message>
        <source>Show Helping Hints</source>
        <translation>عرض التلميحات المساعدة</translation>
    </message>
    <message>
        <source>Keep window size and place</source>
        <translation>حفظ حجم النافذة وموضعها</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>TARVIX PREFERENCES</source>
        <translation>تفضيلات TARVIX</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>خيارات عامة</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>نظام الألوان</translation>
    </message>
    <message>
        <source>Text Highlight Colour</source>
        <translation>لون تمييز النص</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>الافتراضيات</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>The language of the windows. It is used from the next start.</source>
        <translation>لغة النوافذ. تُستخدم بدءًا من التشغيل التالي.</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Cite by</source>
        <translation>الاستشهاد حسب</translation>
    </message>
    <message>
        <source>Number in the collection</source>
        <translation>الرقم في المجموعة</translation>
    </message>
</context>
<context>
    <name>TfrmRemoteAudioDlg</name>
    <message>
        <source>Remote Qur&apos;an Audio</source>
        <translation>صوت القرآن عن بُعد</translation>
    </message>
    <message>
        <source>REMOTE QUR&apos;AN RECITATION</source>
        <translation>تلاوة القرآن عن بُعد</translation>
    </message>
    <message>
        <source>Each verse&apos;s recitation is downloaded from a Velorin server when you click its audio icon, so an Internet connection is needed while you listen. The free RealAudio player software is required to play the recitations.</source>
        <translation>تُنزَّل تلاوة كل آية من خادم Velorin عند النقر على أيقونة الصوت الخاصة بها، لذا يلزم الاتصال بالإنترنت أثناء الاستماع. ويلزم برنامج RealAudio المجاني لتشغيل التلاوات.</translation>
    </message>
    <message>
        <source>Enable Remote Qur&apos;an Recitation</source>
        <translation>تفعيل تلاوة القرآن عن بُعد</translation>
    </message>
    <message>
        <source>Recitation Server: </source>
        <translation>خادم التلاوة: </translation>
    </message>
    <message>
        <source>Enter the Velorin Qur&apos;an Recitation Server.</source>
        <translation>أدخل خادم تلاوة القرآن من Velorin.</translation>
    </message>
    <message>
        <source>Default Server</source>
        <translation>الخادم الافتراضي</translation>
    </message>
    <message>
        <source>Temporary Files Location (Directory)</source>
        <translation>موقع الملفات المؤقتة (المجلد)</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Clear Temp. Files</source>
        <translation>مسح الملفات المؤقتة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>الافتراضيات</translation>
    </message>
    <message>
        <source>Choose Temp Dir</source>
        <translation>اختيار مجلد مؤقت</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>ليس مجلدًا للملفات المؤقتة!</translation>
    </message>
    <message>
        <source>The folder<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files.<byte value="xd"/>
<byte value="xd"/>
Please choose another folder.</source>
        <translation>المجلد<byte value="xd"/>
%1<byte value="xd"/>
هو %2، ولا يُستخدم أبدًا للملفات المؤقتة.<byte value="xd"/>
<byte value="xd"/>
يُرجى اختيار مجلد آخر.</translation>
    </message>
</context>
<context>
    <name>TfrmSearch</name>
    <message>
        <source>Search The Hadith</source>
        <translation>البحث في الأحاديث</translation>
    </message>
    <message>
        <source>Search for text in the Hadith</source>
        <translation>البحث عن نص في الأحاديث</translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation>المجموعة:</translation>
    </message>
    <message>
        <source>Search Scope:</source>
        <translation>نطاق البحث:</translation>
    </message>
    <message>
        <source>Search All Ahadith in the Collection</source>
        <translation>البحث في كل أحاديث المجموعة</translation>
    </message>
    <message>
        <source>Searches All Ahadith in the Collection</source>
        <translation>يبحث في كل أحاديث المجموعة</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>If selected this option means that searching for<byte value="xd"/>
&quot;Word&quot; will only find results matching &quot;Word&quot;<byte value="xd"/>
but Not &quot;word&quot; because the case (capitalisation)<byte value="xd"/>
of the letters must match exactly.</source>
        <translation>عند تحديد هذا الخيار، فإن البحث عن<byte value="xd"/>
&quot;Word&quot; لن يجد إلا النتائج المطابقة لـ &quot;Word&quot;<byte value="xd"/>
لا &quot;word&quot;، لأن حالة الأحرف (الكبيرة والصغيرة)<byte value="xd"/>
يجب أن تتطابق تمامًا.</translation>
    </message>
    <message>
        <source>Whole word/phrase</source>
        <translation>الكلمة/العبارة كاملة</translation>
    </message>
    <message>
        <source>Search for whole words only, not<byte value="xd"/>
a partial word.</source>
        <translation>البحث عن الكلمات الكاملة فقط، لا<byte value="xd"/>
عن جزء من كلمة.</translation>
    </message>
    <message>
        <source>Search my notes too</source>
        <translation>البحث في ملاحظاتي أيضًا</translation>
    </message>
    <message>
        <source>Also list the hadiths whose note,<byte value="xd"/>
written by you, holds the text.</source>
        <translation>إدراج الأحاديث التي تحتوي ملاحظتها،<byte value="xd"/>
التي كتبتها أنت، على النص أيضًا.</translation>
    </message>
    <message>
        <source>Ignore Arabic vowel marks and letter forms</source>
        <translation>تجاهل الحركات وأشكال الحروف العربية</translation>
    </message>
    <message>
        <source>Find a word whatever its vowel marks, and whichever form of alef,<byte value="xd"/>
yeh, teh marbuta or hamza it is written with.</source>
        <translation>ابحث عن الكلمة أيًّا كانت حركاتها، وبأي شكل من أشكال الألف<byte value="xd"/>
أو الياء أو التاء المربوطة أو الهمزة كُتبت.</translation>
    </message>
    <message>
        <source>Include other spellings (Glossary)</source>
        <translation>تضمين الكتابات الأخرى (المسرد)</translation>
    </message>
    <message>
        <source>When the word is a term of the glossary, also find the other<byte value="xd"/>
spellings the glossary lists for it.</source>
        <translation>إذا كانت الكلمة مصطلحًا من المسرد، فابحث أيضًا عن الكتابات<byte value="xd"/>
الأخرى التي يذكرها المسرد لها.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>البحث عن:</translation>
    </message>
    <message>
        <source>Enter the word/phrase you wish to search for.</source>
        <translation>أدخل الكلمة/العبارة التي تريد البحث عنها.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Perform the search.</source>
        <translation>تنفيذ البحث.</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>نتائج البحث:</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>تقرير البحث</translation>
    </message>
    <message>
        <source>View a report of the Search Results. This will<byte value="xd"/>
display the Verses that contain the Search phrase.</source>
        <translation>عرض تقرير بنتائج البحث. سيعرض هذا<byte value="xd"/>
الأحاديث التي تحتوي على عبارة البحث.</translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation>انتقال...</translation>
    </message>
    <message>
        <source>Go to the selected verse.</source>
        <translation>الانتقال إلى الحديث المحدد.</translation>
    </message>
    <message>
        <source>Add a Search Bookmark.<byte value="xd"/>
(Bookmarks your Search).</source>
        <translation>إضافة علامة بحث.<byte value="xd"/>
(تحفظ بحثك علامةً مرجعية).</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>View your Bookmark collection.</source>
        <translation>عرض مجموعة علاماتك المرجعية.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Close the search dialog.</source>
        <translation>إغلاق نافذة البحث.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>لم يُعثَر على نتائج</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>عُثر على نتيجة واحدة</translation>
    </message>
    <message>
        <source>%1 results found</source>
        <translation>عدد النتائج: %1</translation>
    </message>
    <message>
        <source>Select the Text/Translation that you wish to search,<byte value="xd"/>
i.e. the Language you wish to search.</source>
        <translation>اختر النص/الترجمة التي تريد البحث فيها،<byte value="xd"/>
أي اللغة التي تريد البحث بها.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>مطابقة صيغ الكلمة</translation>
    </message>
    <message>
        <source>Find the other forms of each word too: pray finds prayed and praying,<byte value="xd"/>
الصلاة finds بالصلاة and والصلاة. Whole words are matched, in any letter case.</source>
        <translation>البحث أيضًا عن الصيغ الأخرى لكل كلمة: pray تجد prayed و praying،<byte value="xd"/>
وكلمة الصلاة تجد بالصلاة و والصلاة. تُطابَق الكلمات كاملة، دون تمييز بين الأحرف الكبيرة والصغيرة.</translation>
    </message>
</context>
<context>
    <name>TfrmSearchReportDlg</name>
    <message>
        <source>Search Report</source>
        <translation>تقرير البحث</translation>
    </message>
    <message>
        <source>Search Report []</source>
        <translation>تقرير البحث []</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>طباعة...</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>تصدير إلى PDF...</translation>
    </message>
    <message>
        <source>Hadith Search Report</source>
        <translation>تقرير البحث في الأحاديث</translation>
    </message>
</context>
<context>
    <name>TfrmTipsDlg</name>
    <message>
        <source>Tips and Info!</source>
        <translation>نصائح ومعلومات!</translation>
    </message>
    <message>
        <source>Software Tips and Information</source>
        <translation>نصائح ومعلومات عن البرنامج</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>هل تعلم؟</translation>
    </message>
    <message>
        <source>In Future, Show tips at startup</source>
        <translation>مستقبلًا، اعرض النصائح عند البدء</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; السابق</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Double-clicking unfamilier words</source>
        <translation>النقر المزدوج على الكلمات غير المألوفة</translation>
    </message>
    <message>
        <source>Any Islamic and Arabic words within the text can be double-clicked to show the Glossary and reveal their meaning.</source>
        <translation>يمكن النقر مرتين على أي كلمة إسلامية أو عربية في النص لإظهار المسرد وكشف معناها.</translation>
    </message>
    <message>
        <source>Bookmarking a Glossary Word</source>
        <translation>وضع علامة على كلمة من المسرد</translation>
    </message>
    <message>
        <source>You can bookmark any Glossary term by clicking on the &quot;Add Bookmark&quot; button (B+) while in the glossary.</source>
        <translation>يمكنك وضع علامة مرجعية على أي مصطلح في المسرد بالنقر على زر &quot;إضافة علامة مرجعية&quot; (B+) وأنت في المسرد.</translation>
    </message>
    <message>
        <source>Find the proper spelling of Islamic Words</source>
        <translation>اعرف التهجئة الصحيحة للكلمات الإسلامية</translation>
    </message>
    <message>
        <source>The Glossary has a &quot;Word Query&quot; feature which allows you to find the proper spelling of a Word by typing it in and clicking on the &quot;Find Proper Spelling&quot; button.</source>
        <translation>في المسرد ميزة &quot;استعلام عن كلمة&quot; تتيح لك معرفة التهجئة الصحيحة لكلمة بكتابتها ثم النقر على زر &quot;ابحث عن التهجئة الصحيحة&quot;.</translation>
    </message>
    <message>
        <source>Visit www.tarvix.org</source>
        <translation>زُر www.tarvix.org</translation>
    </message>
    <message>
        <source>You can visit the Velorin website at any time by clicking on the web address text in the top-right corner of a window. There you will find the latest news and additional Hadith Collections.</source>
        <translation>يمكنك زيارة موقع Velorin في أي وقت بالنقر على نص عنوان الموقع في أعلى النافذة. ستجد هناك آخر الأخبار ومجموعات أحاديث إضافية.</translation>
    </message>
    <message>
        <source>Colour Scheme!</source>
        <translation>نظام الألوان!</translation>
    </message>
    <message>
        <source>You can choose your own colour scheme for this software from the Options-&gt;Preferences menu.</source>
        <translation>يمكنك اختيار نظام الألوان الذي تفضّله لهذا البرنامج من قائمة خيارات-&gt;التفضيلات.</translation>
    </message>
    <message>
        <source>Multiple Languages!</source>
        <translation>لغات متعددة!</translation>
    </message>
    <message>
        <source>With Tarvix you can view multiple hadith texts (called collections) in multiple languages! - For more information use the &quot;Language Assistant&quot; to help you get started.<byte value="xd"/>
<byte value="xd"/>
Additional Hadith Collections can be downloaded from the Velorin website and installed.</source>
        <translation>مع Tarvix يمكنك عرض نصوص أحاديث متعددة (تُسمّى مجموعات) بلغات متعددة! - لمزيد من المعلومات استخدم &quot;مساعد اللغات&quot; ليساعدك على البدء.<byte value="xd"/>
<byte value="xd"/>
ويمكن تنزيل مجموعات أحاديث إضافية من موقع Velorin وتثبيتها.</translation>
    </message>
    <message>
        <source>Velorin Direct - Latest project news!</source>
        <translation>Velorin Direct - آخر أخبار المشروع!</translation>
    </message>
    <message>
        <source>Velorin Direct brings you the latest Velorin project news and updates info.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct is accessible from the &quot;About Menu&quot;.</source>
        <translation>يقدّم لك Velorin Direct آخر أخبار مشروع Velorin ومعلومات التحديثات.<byte value="xd"/>
<byte value="xd"/>
يمكن الوصول إلى Velorin Direct من قائمة &quot;حول&quot;.</translation>
    </message>
    <message>
        <source>Collections Manager</source>
        <translation>مدير المجموعات</translation>
    </message>
    <message>
        <source>The Collections Manager is the main area of the program that allows you to install Hadith Texts (called Collections). It also also provides information about a specific Hadith collection.</source>
        <translation>مدير المجموعات هو الجزء الرئيسي من البرنامج الذي يتيح لك تثبيت نصوص الأحاديث (المسماة مجموعات). كما يقدّم معلومات عن مجموعة أحاديث معيّنة.</translation>
    </message>
    <message>
        <source>Hadith Counts</source>
        <translation>أعداد الأحاديث</translation>
    </message>
    <message>
        <source>The main screen features Show and Hide Hadith count features. These show and hide the count of individual hadith in a particular category.</source>
        <translation>في الشاشة الرئيسية ميزتا إظهار عدد الأحاديث وإخفائه، وهما تُظهران وتُخفيان عدد الأحاديث في كل باب.</translation>
    </message>
    <message>
        <source>Helping Hints</source>
        <translation>التلميحات المساعدة</translation>
    </message>
    <message>
        <source>If &quot;Show Helping Hints&quot; option is turned on (Options-&gt;Preferences menu) then resting the cursor over buttons and text-boxes will tell you about their function.</source>
        <translation>إذا كان خيار &quot;عرض التلميحات المساعدة&quot; مفعّلًا (قائمة خيارات-&gt;التفضيلات)، فإن إبقاء المؤشر فوق الأزرار ومربعات النص يُطلعك على وظيفتها.</translation>
    </message>
</context>
<context>
    <name>TfrmVerifydlg</name>
    <message>
        <source>Anti-Tamper</source>
        <translation>الحماية من العبث</translation>
    </message>
    <message>
        <source>Verifies All Corvale Software Components</source>
        <translation>يتحقق من كل مكونات برنامج Corvale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Verify Now</source>
        <translation>تحقّق الآن</translation>
    </message>
    <message>
        <source>Click on &quot;Verify Now&quot; to start...</source>
        <translation>انقر على &quot;تحقّق الآن&quot; للبدء...</translation>
    </message>
</context>
<context>
    <name>TfrmVersePickDlg</name>
    <message>
        <source>Hadiths Quoting a Verse</source>
        <translation>أحاديث تستشهد بآية</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>السورة:</translation>
    </message>
    <message>
        <source>&amp;Verse:</source>
        <translation>الآية:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
