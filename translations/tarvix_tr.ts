<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>TAppReqFonts</name>
    <message>
        <source>Required Font Missing</source>
        <translation>Gerekli Yazı Tipi Eksik</translation>
    </message>
</context>
<context>
    <name>TBookmarkList</name>
    <message>
        <source>Some Bookmarks could not be read!</source>
        <translation>Bazı yer imleri okunamadı!</translation>
    </message>
    <message>
        <source>Your Bookmarks file is damaged!</source>
        <translation>Yer imi dosyanız bozuk!</translation>
    </message>
    <message>
        <source>Your bookmarks file could not be read completely, so it has not been changed.<byte value="xd"/>
<byte value="xd"/>
Do you want to keep it as &quot;%1&quot; and save your bookmarks in a new file?<byte value="xd"/>
<byte value="xd"/>
If not, the changes you make stay only until Tarvix ends.</source>
        <translation>Yer imi dosyanız tamamen okunamadığı için değiştirilmedi.<byte value="xd"/>
<byte value="xd"/>
Dosya &quot;%1&quot; olarak saklansın ve yer imleriniz yeni bir dosyaya kaydedilsin mi?<byte value="xd"/>
<byte value="xd"/>
Hayır derseniz, yaptığınız değişiklikler yalnızca Tarvix kapanana kadar kalır.</translation>
    </message>
    <message>
        <source>You can&apos;t import your own collection!</source>
        <translation>Kendi koleksiyonunuzu içe aktaramazsınız!</translation>
    </message>
    <message>
        <source>The file you selected for import contains your main collection of bookmarks.<byte value="xd"/>
<byte value="xd"/>
You cannot import from your main collection into your main collection!</source>
        <translation>İçe aktarmak için seçtiğiniz dosya, ana yer imi koleksiyonunuzu içeriyor.<byte value="xd"/>
<byte value="xd"/>
Ana koleksiyonunuzdan ana koleksiyonunuza içe aktarma yapamazsınız!</translation>
    </message>
</context>
<context>
    <name>TDialogLook</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>A Software Error has occured!</source>
        <translation>Bir Yazılım Hatası oluştu!</translation>
    </message>
</context>
<context>
    <name>THadithChoiceDlg</name>
    <message>
        <source>Which Hadith?</source>
        <translation>Hangi Hadis?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one hadith. Choose the one to show:</source>
        <translation>&quot;%1&quot; birden fazla hadise karşılık geliyor. Gösterilecek olanı seçin:</translation>
    </message>
    <message>
        <source>Hadiths</source>
        <translation>Hadisler</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Hadith %1 (its number in this collection)</source>
        <translation>Hadis %1 (bu koleksiyondaki numarası)</translation>
    </message>
    <message>
        <source>Hadith %1 (%2: %3)</source>
        <translation>Hadis %1 (%2: %3)</translation>
    </message>
</context>
<context>
    <name>THadithLabel</name>
    <message>
        <source>Hadith #%1</source>
        <translation>Hadis #%1</translation>
    </message>
</context>
<context>
    <name>TIndexStatus</name>
    <message>
        <source>The search index of %1 could not be built; searches read every hadith (%2)</source>
        <translation>%1 için arama dizini oluşturulamadı; aramalar her hadisi tek tek okuyor (%2)</translation>
    </message>
    <message>
        <source>Search indexes ready</source>
        <translation>Arama dizinleri hazır</translation>
    </message>
    <message>
        <source>Indexing %1 for search: %2%</source>
        <translation>%1 arama için dizinleniyor: %%2</translation>
    </message>
</context>
<context>
    <name>TJumpBox</name>
    <message>
        <source>The hadith&apos;s number, or any of its references: for example 2592, 4290b, 3604.1, 39:19 or Book 39, Hadith 19.</source>
        <translation>Hadisin numarası veya kaynak numaralarından biri: örneğin 2592, 4290b, 3604.1, 39:19 ya da Book 39, Hadith 19.</translation>
    </message>
</context>
<context>
    <name>TLinkCommands</name>
    <message>
        <source>Unclassified Hadith</source>
        <translation>Sınıflandırılmamış Hadis</translation>
    </message>
    <message>
        <source>No classification information is stored for this hadith within it&apos;s collection!</source>
        <translation>Bu hadis için koleksiyonunda hiçbir sınıflandırma bilgisi kayıtlı değil!</translation>
    </message>
</context>
<context>
    <name>TOrvWebBrowser</name>
    <message>
        <source>%1 menu</source>
        <translation>%1 menüsü</translation>
    </message>
</context>
<context>
    <name>TPageBuilder</name>
    <message>
        <source>Hadith Group:</source>
        <translation>Hadis Grubu:</translation>
    </message>
    <message>
        <source>Hadith Collection:</source>
        <translation>Hadis Koleksiyonu:</translation>
    </message>
    <message>
        <source>Hadith Number: %1</source>
        <translation>Hadis Numarası: %1</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Classification of this Hadith</source>
        <translation>Bu Hadisin Sınıflandırması</translation>
    </message>
    <message>
        <source>Information for this Hadith</source>
        <translation>Bu Hadis Hakkında Bilgi</translation>
    </message>
    <message>
        <source>Tarvix, a reader of hadith collections</source>
        <translation>Tarvix, hadis koleksiyonları okuyucusu</translation>
    </message>
    <message>
        <source>Tips for getting started</source>
        <translation>Başlangıç için ipuçları</translation>
    </message>
    <message>
        <source>No Ahadith found in this category!</source>
        <translation>Bu kategoride hadis bulunamadı!</translation>
    </message>
    <message>
        <source>No Ahadith were found under this category, for the current Hadith collection. Use the &quot;Show Count&quot; feature to show which categories contain Ahadith, or select the &quot;Uncategorised&quot; category. Alternatively select another Hadith collection!</source>
        <translation>Geçerli hadis koleksiyonunda bu kategori altında hadis bulunamadı. Hangi kategorilerin hadis içerdiğini görmek için &quot;Sayıyı Göster&quot; özelliğini kullanın ya da &quot;Kategorisiz&quot; kategorisini seçin. Dilerseniz başka bir hadis koleksiyonu seçin!</translation>
    </message>
    <message>
        <source>could not be read from this collection (%1).</source>
        <translation>bu koleksiyondan okunamadı (%1).</translation>
    </message>
    <message>
        <source>has no text in this collection.</source>
        <translation>bu koleksiyonda metin içermiyor.</translation>
    </message>
    <message>
        <source>is not in this collection, which holds %1 hadiths.</source>
        <translation>bu koleksiyonda yok; koleksiyonda %1 hadis var.</translation>
    </message>
    <message>
        <source>Item Count:</source>
        <translation>Öğe Sayısı:</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Kaynak Numaraları</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Hükümler</translation>
    </message>
</context>
<context>
    <name>TPagePrinting</name>
    <message>
        <source>Export to PDF</source>
        <translation>PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; bir klasör.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>&quot;%1&quot; dosyası yazılamadı: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>&quot;%1&quot; dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Sayfa yazdırılamadı.</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Dışa Aktarma Başarısız!</translation>
    </message>
    <message>
        <source>Printing Failed!</source>
        <translation>Yazdırma Başarısız!</translation>
    </message>
</context>
<context>
    <name>TPassageReport</name>
    <message>
        <source>Passage</source>
        <translation>Metin Parçası</translation>
    </message>
</context>
<context>
    <name>TQRemoteAudio</name>
    <message>
        <source>Remote Recitation Server Error</source>
        <translation>Uzak Tilavet Sunucusu Hatası</translation>
    </message>
    <message>
        <source>Corvale was unable to download the RealAudio MetaData from the Recitation Server.<byte value="xd"/>
<byte value="xd"/>
Reason: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Check the &quot;Remote Audio&quot; settings which can be accessed from the &quot;Options&quot; Menu. Please also ensure that your internet connection is active.</source>
        <translation>Corvale, Tilavet Sunucusundan RealAudio üst verilerini indiremedi.<byte value="xd"/>
<byte value="xd"/>
Nedeni: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
&quot;Seçenekler&quot; menüsünden açılabilen &quot;Uzaktan Ses&quot; ayarlarını denetleyin. İnternet bağlantınızın etkin olduğundan da emin olun.</translation>
    </message>
    <message>
        <source>Recitation Not Available</source>
        <translation>Tilavet Kullanılamıyor</translation>
    </message>
    <message>
        <source>The recitation index holds no usable file name for verse %1, so its recitation is neither downloaded nor played.<byte value="xd"/>
<byte value="xd"/>
Re-install this Software to restore the recitation index.</source>
        <translation>Tilavet dizini %1 ayeti için kullanılabilir bir dosya adı içermiyor; bu yüzden tilaveti ne indirilir ne de çalınır.<byte value="xd"/>
<byte value="xd"/>
Tilavet dizinini geri yüklemek için bu yazılımı yeniden kurun.</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>Geçici Dosyalar Klasörü Değil!</translation>
    </message>
    <message>
        <source>The temporary files location<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files, so nothing has been deleted.<byte value="xd"/>
<byte value="xd"/>
Choose another folder with &quot;Choose Folder&quot;.</source>
        <translation>Geçici dosyaların konumu<byte value="xd"/>
%1<byte value="xd"/>
şudur: %2; burası geçici dosyalar için asla kullanılmaz, bu yüzden hiçbir şey silinmedi.<byte value="xd"/>
<byte value="xd"/>
&quot;Klasör Seç&quot; ile başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Delete Temporary files?</source>
        <translation>Geçici dosyalar silinsin mi?</translation>
    </message>
    <message>
        <source>Would you like to delete the temporary files?<byte value="xd"/>
<byte value="xd"/>
Folder: %1</source>
        <translation>Geçici dosyaları silmek ister misiniz?<byte value="xd"/>
<byte value="xd"/>
Klasör: %1</translation>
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
        <translation>Hadis koleksiyonları ait oldukları gruplara otomatik olarak yerleştirilir. Aynı koleksiyon grubuna ait hadis koleksiyonları aynı hadisleri içerir, ancak dil gibi başka yönlerden farklıdır.<byte value="xd"/>
<byte value="xd"/>
Örneğin, [Dorrel and Anvesh (Arabic)] hadis koleksiyonu ile [Dorrel and Anvesh (English)] hadis koleksiyonu aynı gruba [DORREL_ANVESH] aittir; ikincisi İngilizce çeviridir.<byte value="xd"/>
<byte value="xd"/>
Gruplar otomatik olarak oluşturulur; bu yüzden ek bir grup kurmanıza gerek yoktur.</translation>
    </message>
</context>
<context>
    <name>TReadingSession</name>
    <message>
        <source>Viewing a Hadith by it&apos;s Number</source>
        <translation>Hadisi Numarasıyla Görüntüleme</translation>
    </message>
    <message>
        <source>There is no hadith %1 in %2: showing hadith %3</source>
        <translation>%2 içinde %1 numaralı hadis yok: %3 numaralı hadis gösteriliyor</translation>
    </message>
    <message>
        <source>Type the number of a hadith.</source>
        <translation>Bir hadis numarası yazın.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the number of a hadith.</source>
        <translation>&quot;%1&quot; bir hadis numarası değil.</translation>
    </message>
    <message>
        <source>Welcome to Tarvix %1</source>
        <translation>Tarvix %1 sürümüne hoş geldiniz</translation>
    </message>
    <message>
        <source>In the Name of Allah, Most Gracious, Most Merciful</source>
        <translation>Rahmân ve Rahîm olan Allah&apos;ın adıyla</translation>
    </message>
    <message>
        <source>Browsing Hadith Collection:</source>
        <translation>Göz Atılan Hadis Koleksiyonu:</translation>
    </message>
    <message>
        <source> - Browsing Category :: %1</source>
        <translation> - Göz Atılan Kategori :: %1</translation>
    </message>
    <message>
        <source>Hadith Category: %1</source>
        <translation>Hadis Kategorisi: %1</translation>
    </message>
    <message>
        <source>A Hadith collection you were using is no longer available, the file may have been removed, therefore you cannot access any Ahadith from this collection.<byte value="xd"/>
<byte value="xd"/>
If you wish to restore it&apos;s working order, please install the following Hadith Collection(s): -<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Kullandığınız bir hadis koleksiyonu artık mevcut değil; dosyası kaldırılmış olabilir. Bu nedenle bu koleksiyondaki hiçbir hadise erişemezsiniz.<byte value="xd"/>
<byte value="xd"/>
Yeniden çalışır hâle getirmek isterseniz lütfen şu hadis koleksiyonlarını kurun: -<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No hadith in %1 carries the reference &quot;%2&quot;.</source>
        <translation>%1 içinde &quot;%2&quot; kaynak numarasını taşıyan hadis yok.</translation>
    </message>
</context>
<context>
    <name>TSearchReport</name>
    <message>
        <source>Search Report [%1]</source>
        <translation>Arama Raporu [%1]</translation>
    </message>
</context>
<context>
    <name>TTarvixProgram</name>
    <message>
        <source>Install Hadith Collection</source>
        <translation>Hadis Koleksiyonu Kur</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>Tarvix Koleksiyonu (*.dbh);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>TTxPrefs</name>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Tercihler Kaydedilmedi</translation>
    </message>
    <message>
        <source>Your preferences could not be written to the settings file<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
They are in use until Tarvix is closed, but will be lost then.</source>
        <translation>Tercihleriniz ayar dosyasına yazılamadı<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
Tarvix kapanana kadar kullanılacaklar, ancak sonra kaybolacaklar.</translation>
    </message>
</context>
<context>
    <name>TVerification</name>
    <message>
        <source>Verification Failed!</source>
        <translation>Doğrulama Başarısız!</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>About Tarvix Version %1</source>
        <translation>Tarvix %1 Sürümü Hakkında</translation>
    </message>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>&quot;Rahmân ve Rahîm olan Allah&apos;ın adıyla&quot;</translation>
    </message>
    <message>
        <source>Certainly did Allah confer [great] favor upon the believers when He sent among them a Messenger from themselves, reciting to them His verses and purifying them and teaching them the Book and wisdom, although they had been before in manifest error.
(Qur&apos;an, Ali &apos;Imran 3:164)</source>
        <translation>Andolsun, Allah mü&apos;minlere kendi içlerinden, onlara ayetlerini okuyan, onları arındıran, onlara Kitab&apos;ı ve hikmeti öğreten bir elçi göndermekle büyük bir lütufta bulunmuştur. Oysa onlar daha önce apaçık bir sapıklık içindeydiler.
(Kur&apos;an, Âl-i İmrân 3:164)</translation>
    </message>
    <message>
        <source>The English translation of the Qur&apos;an is Saheeh International, taken with the Arabic text from the npm package quran-json (CC BY-SA 4.0). The supplications come from Debian&apos;s monajat-data (GPL-2+). See the NOTICE file for details.</source>
        <translation>Kur&apos;an&apos;ın İngilizce çevirisi Saheeh International&apos;dır ve Arapça metinle birlikte quran-json npm paketinden (CC BY-SA 4.0) alınmıştır. Dualar Debian&apos;ın monajat-data paketinden (GPL-2+) gelir. Ayrıntılar için NOTICE dosyasına bakın.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TfrmAssistantDlg</name>
    <message>
        <source>Import a hadith book (JSON)...</source>
        <translation>Hadis kitabı içe aktar (JSON)...</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>İçe aktarma ilerlemesi</translation>
    </message>
    <message>
        <source>Import a Hadith Book</source>
        <translation>Hadis Kitabı İçe Aktar</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>Kitap Zaten Kurulu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already.<byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation>&quot;%1&quot; zaten kurulu.<byte value="xd"/>
<byte value="xd"/>
İçe aktarılan kitapla değiştirilsin mi?</translation>
    </message>
    <message>
        <source>The collections written for this book could not be loaded.</source>
        <translation>Bu kitap için yazılan koleksiyonlar yüklenemedi.</translation>
    </message>
    <message>
        <source>Import Failed!</source>
        <translation>İçe Aktarma Başarısız!</translation>
    </message>
    <message>
        <source>The hadith book could not be imported:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Hadis kitabı içe aktarılamadı:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Hadith Book Imported!</source>
        <translation>Hadis Kitabı İçe Aktarıldı!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
It is now the &quot;Active View&quot;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Bu koleksiyon artık &quot;Etkin Görünüm&quot;.</translation>
    </message>
    <message>
        <source>The Language Assistant will help you learn about Tarvix&apos;s powerful features...<byte value="xd"/>
<byte value="xd"/>
Please follow the Step-By-Step instructions...</source>
        <translation>Dil Yardımcısı, Tarvix&apos;in güçlü özelliklerini tanımanıza yardımcı olacak...<byte value="xd"/>
<byte value="xd"/>
Lütfen adım adım yönergeleri izleyin...</translation>
    </message>
    <message>
        <source>Hadith Collections are a set of Ahadith (multiple hadith), which are collected by well known and reputable scholars. Collections of Ahadith can be translated into other languages.<byte value="xd"/>
<byte value="xd"/>
A collection therefore represents a set of Ahadith in a particular language.<byte value="xd"/>
<byte value="xd"/>
The list on the left hand side shows all collections which Tarvix can display.</source>
        <translation>Hadis koleksiyonları, tanınmış ve güvenilir âlimlerin derlediği hadislerden oluşan bütünlerdir. Hadis koleksiyonları başka dillere çevrilebilir.<byte value="xd"/>
<byte value="xd"/>
Dolayısıyla bir koleksiyon, belirli bir dildeki bir hadis bütünüdür.<byte value="xd"/>
<byte value="xd"/>
Soldaki liste, Tarvix&apos;in görüntüleyebildiği tüm koleksiyonları gösterir.</translation>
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
        <translation>Bir seferde yalnızca bir görünüm gösterilebilir.<byte value="xd"/>
<byte value="xd"/>
&lt;B&gt;Görünümler Arasında Geçiş&lt;/B&gt;<byte value="xd"/>
<byte value="xd"/>
Ana Hadis ekranında bir görünümü<byte value="xd"/>
Görünümler listesinden seçerek<byte value="xd"/>
kolayca belirleyebilirsiniz.<byte value="xd"/>
<byte value="xd"/>
Corvale&apos;deki görünümler daha<byte value="xd"/>
karmaşıktır; Tarvix&apos;te görünüm yalnızca<byte value="xd"/>
gösterilen hadis koleksiyonudur.<byte value="xd"/>
<byte value="xd"/>
Görünümler listesi Ana Hadis ekranının<byte value="xd"/>
sağ alt köşesindedir.</translation>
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
        <translation>Koleksiyon Yöneticisi ile<byte value="xd"/>
yeni hadis koleksiyonları ekleyebilir ve<byte value="xd"/>
kurulu olanlar hakkında bilgi görebilirsiniz.<byte value="xd"/>
<byte value="xd"/>
Ayrıca bir koleksiyondaki hadis<byte value="xd"/>
sayısı ve belirli bir kategorideki<byte value="xd"/>
hadis sayısı hakkında<byte value="xd"/>
bilgi de bulunur.<byte value="xd"/>
<byte value="xd"/>
NOT: Koleksiyon Yöneticisine ana<byte value="xd"/>
&quot;Diller&quot; menüsünden<byte value="xd"/>
ulaşılabilir.</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Yardımcı</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>Dil Yardımcısı</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; Önceki</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Sonraki &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Install Hadith Collection</source>
        <translation>Hadis Koleksiyonu Kur</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>Tarvix Koleksiyonu (*.dbh);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>As Salaamu Alaikum,</source>
        <translation>Esselâmü aleyküm,</translation>
    </message>
    <message>
        <source>Introduction!</source>
        <translation>Giriş!</translation>
    </message>
    <message>
        <source>If you&apos;re new to Tarvix, we strongly recommend you take the brief &quot;Introduction to Hadith Collections&quot;.<byte value="xd"/>
<byte value="xd"/>
You will gain an insight into how Tarvix utilises such concepts in just a few minutes!</source>
        <translation>Tarvix&apos;i yeni kullanıyorsanız, kısa &quot;Hadis Koleksiyonlarına Giriş&quot; bölümünü izlemenizi önemle tavsiye ederiz.<byte value="xd"/>
<byte value="xd"/>
Tarvix&apos;in bu kavramları nasıl kullandığını yalnızca birkaç dakikada kavrayacaksınız!</translation>
    </message>
    <message>
        <source>Closes the Language Assistant - you can always return at a later time.<byte value="xd"/>
<byte value="xd"/>
Don&apos;t forget you can use the Collections Manager to manage and install new Hadith Collections, this feature is accessible from the Languages menu.</source>
        <translation>Dil Yardımcısını kapatır - daha sonra istediğiniz zaman dönebilirsiniz.<byte value="xd"/>
<byte value="xd"/>
Hadis koleksiyonlarını yönetmek ve yenilerini kurmak için Koleksiyon Yöneticisini kullanabileceğinizi unutmayın; bu özelliğe Diller menüsünden ulaşılabilir.</translation>
    </message>
    <message>
        <source>Introduction to Hadith Collections|A brief look and explanation of Collections - Essential for new users.</source>
        <translation>Hadis Koleksiyonlarına Giriş|Koleksiyonlara kısa bir bakış ve açıklama - Yeni kullanıcılar için temel bilgiler.</translation>
    </message>
    <message>
        <source>Back to Tarvix|Exit the Language Assistant.</source>
        <translation>Tarvix&apos;e Dön|Dil Yardımcısından çık.</translation>
    </message>
    <message>
        <source>Currently Installed Hadith Collections</source>
        <translation>Şu Anda Kurulu Hadis Koleksiyonları</translation>
    </message>
    <message>
        <source>Collection Information</source>
        <translation>Koleksiyon Bilgileri</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>Koleksiyon Kur</translation>
    </message>
    <message>
        <source>Collections explained</source>
        <translation>Koleksiyonların açıklaması</translation>
    </message>
    <message>
        <source>Download more Hadith Collections from the Velorin website:</source>
        <translation>Velorin web sitesinden daha fazla hadis koleksiyonu indirin:</translation>
    </message>
    <message>
        <source>Installed Hadith Collections (in their Groups)</source>
        <translation>Kurulu Hadis Koleksiyonları (Gruplarında)</translation>
    </message>
    <message>
        <source>The above Tree shows the Installed Hadith Collections, placed into their automatically created Groups.</source>
        <translation>Yukarıdaki ağaç, kurulu hadis koleksiyonlarını otomatik oluşturulan gruplarına yerleştirilmiş olarak gösterir.</translation>
    </message>
    <message>
        <source>Groups Explained</source>
        <translation>Grupların Açıklaması</translation>
    </message>
    <message>
        <source>The &quot;Active&quot; View</source>
        <translation>&quot;Etkin&quot; Görünüm</translation>
    </message>
    <message>
        <source>Easily Selecting a View...</source>
        <translation>Kolayca Görünüm Seçme...</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>Etkin Görünüm:</translation>
    </message>
    <message>
        <source>This is the &quot;Collections Manager&quot;...</source>
        <translation>Bu, &quot;Koleksiyon Yöneticisi&quot;...</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>Hadis Koleksiyonu Yöneticisi - Hadis koleksiyonlarını yapılandırın</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>Tarvix&apos;te kullanılabilen hadis koleksiyonları</translation>
    </message>
    <message>
        <source>Collection Manager</source>
        <translation>Koleksiyon Yöneticisi</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Step %1 of 5</source>
        <translation>Adım %1 / 5</translation>
    </message>
    <message>
        <source>Hadith book or its editions (*.json);;All files (*)</source>
        <translation>Hadis kitabı veya baskıları (*.json);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>TfrmBadCollsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Damaged Hadith Collections</source>
        <translation>Bozuk Hadis Koleksiyonları</translation>
    </message>
    <message>
        <source>Damaged Hadith Collection Files</source>
        <translation>Bozuk Hadis Koleksiyonu Dosyaları</translation>
    </message>
    <message>
        <source>Damaged Installed Collection Files: -</source>
        <translation>Bozuk Kurulu Koleksiyon Dosyaları: -</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Dosyaları Sil</translation>
    </message>
    <message>
        <source>One or more External Hadith Collections files in your Tarvix folder are damaged. They have not been loaded.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you delete the faulty files and obtain new copies of these Hadith Collections...</source>
        <translation>Tarvix klasörünüzdeki bir veya daha fazla harici hadis koleksiyonu dosyası bozuk. Bu dosyalar yüklenmedi.<byte value="xd"/>
<byte value="xd"/>
Bozuk dosyaları silmeniz ve bu hadis koleksiyonlarının yeni kopyalarını edinmeniz önerilir...</translation>
    </message>
</context>
<context>
    <name>TfrmBookmarks</name>
    <message>
        <source>Corvale Bookmarks (*.cbk);;All files (*)</source>
        <translation>Corvale Yer İmleri (*.cbk);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Yer İmleri</translation>
    </message>
    <message>
        <source>My Bookmarks</source>
        <translation>Yer İmlerim</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Git</translation>
    </message>
    <message>
        <source>Goto Bookmark.</source>
        <translation>Yer imine git.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete Bookmark.</source>
        <translation>Yer imini sil.</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Yer İmlerini İçe Aktar</translation>
    </message>
    <message>
        <source>Import Bookmarks from a file<byte value="xd"/>
into your collection.</source>
        <translation>Bir dosyadaki yer imlerini<byte value="xd"/>
koleksiyonunuza aktarın.</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>Yer İmlerini Dışa Aktar</translation>
    </message>
    <message>
        <source>Export your Bookmark collection<byte value="xd"/>
to a file.</source>
        <translation>Yer imi koleksiyonunuzu<byte value="xd"/>
bir dosyaya aktarın.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Delete all Bookmarks in your collection.</source>
        <translation>Koleksiyonunuzdaki tüm yer imlerini silin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close the Bookmarks window.</source>
        <translation>Yer İmleri penceresini kapatın.</translation>
    </message>
    <message>
        <source>Bookmark Added!</source>
        <translation>Yer İmi Eklendi!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your collection.</source>
        <translation>Yer imi (%1) koleksiyonunuza eklendi.</translation>
    </message>
    <message>
        <source>Bookmark Not Saved!</source>
        <translation>Yer İmi Kaydedilmedi!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your list, but your bookmarks file has not been written.<byte value="xd"/>
<byte value="xd"/>
The bookmark is kept only until %2 ends.</source>
        <translation>Yer imi (%1) listenize eklendi, ancak yer imi dosyanız yazılmadı.<byte value="xd"/>
<byte value="xd"/>
Yer imi yalnızca %2 kapanana kadar tutulur.</translation>
    </message>
    <message>
        <source>Delete Bookmark?</source>
        <translation>Yer İmi Silinsin mi?</translation>
    </message>
    <message>
        <source>Delete Bookmark %1 from your collection?<byte value="xd"/>
<byte value="xd"/>
Are you sure?</source>
        <translation>%1 yer imi koleksiyonunuzdan silinsin mi?<byte value="xd"/>
<byte value="xd"/>
Emin misiniz?</translation>
    </message>
    <message>
        <source>Import into your Bookmarks?</source>
        <translation>Yer İmlerinize Aktarılsın mı?</translation>
    </message>
    <message>
        <source>This process will import all bookmarks from a seperate file into your collection.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Bu işlem ayrı bir dosyadaki tüm yer imlerini koleksiyonunuza aktaracak.<byte value="xd"/>
<byte value="xd"/>
Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Export your Bookmarks?</source>
        <translation>Yer İmleriniz Dışa Aktarılsın mı?</translation>
    </message>
    <message>
        <source>This process will export all bookmarks in your collection to a seperate file for back-up, or to share with others.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Bu işlem koleksiyonunuzdaki tüm yer imlerini yedekleme ya da başkalarıyla paylaşma amacıyla ayrı bir dosyaya aktaracak.<byte value="xd"/>
<byte value="xd"/>
Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>&quot;%1&quot; yazılamıyor</translation>
    </message>
    <message>
        <source>Delete All Bookmarks?</source>
        <translation>Tüm Yer İmleri Silinsin mi?</translation>
    </message>
    <message>
        <source>This will delete All bookmarks in your collection.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you first backup (export your bookmarks to a file) before clearing your current collection.<byte value="xd"/>
<byte value="xd"/>
Do you wish to continue, and clear All bookmarks?</source>
        <translation>Bu işlem koleksiyonunuzdaki tüm yer imlerini silecek.<byte value="xd"/>
<byte value="xd"/>
Mevcut koleksiyonunuzu temizlemeden önce yedek almanız (yer imlerinizi bir dosyaya aktarmanız) önerilir.<byte value="xd"/>
<byte value="xd"/>
Devam edip tüm yer imlerini temizlemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Export to</source>
        <translation>Dışa aktarılacak yer imi dosyasını seçin</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Import</source>
        <translation>İçe aktarılacak yer imi dosyasını seçin</translation>
    </message>
</context>
<context>
    <name>TfrmCollInfoDlg</name>
    <message>
        <source>Collection Information</source>
        <translation>Koleksiyon Bilgileri</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>Çevirmen:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>Aranabilir:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>Hadis Sayısı:</translation>
    </message>
    <message>
        <source>Desciption</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Collection Information [</source>
        <translation>Koleksiyon Bilgileri [</translation>
    </message>
</context>
<context>
    <name>TfrmFindPassage</name>
    <message>
        <source>Find a Hadith from Its Text</source>
        <translation>Metninden Hadis Bul</translation>
    </message>
    <message>
        <source>Paste or type a passage of a hadith, in any language of your collections. Vowel marks are not needed, and some words may be missing or different.</source>
        <translation>Bir hadisten bir metin parçasını yapıştırın veya yazın; koleksiyonlarınızın herhangi bir dilinde olabilir. Harekeler gerekmez; bazı kelimeler eksik veya farklı olabilir.</translation>
    </message>
    <message>
        <source>Passage</source>
        <translation>Metin parçası</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Bul</translation>
    </message>
    <message>
        <source>Find the hadiths that hold the passage in every installed collection.</source>
        <translation>Bu metin parçasını içeren hadisleri kurulu tüm koleksiyonlarda bul.</translation>
    </message>
    <message>
        <source>Hadiths found</source>
        <translation>Bulunan hadisler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Type or paste a passage first.</source>
        <translation>Önce bir metin parçası yazın veya yapıştırın.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Aranıyor...</translation>
    </message>
    <message>
        <source>No hadith holds this passage.</source>
        <translation>Bu metin parçasını içeren hadis yok.</translation>
    </message>
    <message>
        <source>1 hadith found</source>
        <translation>1 hadis bulundu</translation>
    </message>
    <message>
        <source>%1 hadiths found, the closest first</source>
        <translation>%1 hadis bulundu, en yakını önce</translation>
    </message>
</context>
<context>
    <name>TfrmGloss</name>
    <message>
        <source>Type word above to find it&apos;s proper spelling!</source>
        <translation>Doğru yazılışını bulmak için kelimeyi yukarıya yazın!</translation>
    </message>
    <message>
        <source>Word is not in the Glossary!</source>
        <translation>Kelime Sözlükte yok!</translation>
    </message>
    <message>
        <source>The spelling you entered is Correct!</source>
        <translation>Girdiğiniz yazılış doğru!</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Sözlük</translation>
    </message>
    <message>
        <source>Glossary of Islamic and Arabic Terms</source>
        <translation>İslami ve Arapça Terimler Sözlüğü</translation>
    </message>
    <message>
        <source>Term to look up</source>
        <translation>Aranacak terim</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Yer İmleri</translation>
    </message>
    <message>
        <source>Word Query</source>
        <translation>Kelime Sorgusu</translation>
    </message>
    <message>
        <source>Previous term</source>
        <translation>Önceki terim</translation>
    </message>
    <message>
        <source>Next term</source>
        <translation>Sonraki terim</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Yazılışı sorulan kelime</translation>
    </message>
    <message>
        <source>Find Proper Spelling</source>
        <translation>Doğru Yazılışı Bul</translation>
    </message>
    <message>
        <source>Close Word Query</source>
        <translation>Kelime Sorgusunu Kapat</translation>
    </message>
    <message>
        <source>&amp;Copy Preferred Spelling</source>
        <translation>Önerilen Yazılışı &amp;Kopyala</translation>
    </message>
</context>
<context>
    <name>TfrmInit</name>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Supports Multiple-Languages!<byte value="xd"/>
[For Free Distribution only]</source>
        <translation>Birden Çok Dili Destekler!<byte value="xd"/>
[Yalnızca Ücretsiz Dağıtım İçindir]</translation>
    </message>
    <message>
        <source>TARVIX Version %1</source>
        <translation>TARVIX Sürüm %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Installing Translation</source>
        <translation>Çeviri Kuruluyor</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Collection Missing!</source>
        <translation>Koleksiyon Eksik!</translation>
    </message>
    <message>
        <source>Collection Information [%1]</source>
        <translation>Koleksiyon Bilgileri [%1]</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>Windows Oturum Kapatma/Kapanma</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Tarvix, would you like to do so?</source>
        <translation>Windows Tarvix&apos;i kapatmaya çalışıyor, kapatılsın mı?</translation>
    </message>
    <message>
        <source>TARVIX  [Supports Multiple Hadith Collections and Languages]</source>
        <translation>TARVIX  [Birden Çok Hadis Koleksiyonu ve Dili Destekler]</translation>
    </message>
    <message>
        <source>A free reader of hadith collections, made by the Tarvix developers</source>
        <translation>Tarvix geliştiricilerinin hazırladığı ücretsiz bir hadis koleksiyonları okuyucusu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>E&amp;xit Tarvix</source>
        <translation>Tarvix&apos;ten &amp;Çık</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Search The Hadith</source>
        <translation>Hadislerde &amp;Ara</translation>
    </message>
    <message>
        <source>Hadiths &amp;Quoting a Verse...</source>
        <translation>&amp;Bir Ayeti Aktaran Hadisler...</translation>
    </message>
    <message>
        <source>&amp;Links Under Verses to Hadiths Quoting Them</source>
        <translation>Ayetlerin Altında Onları Aktaran Hadislere Bağ&amp;lantılar</translation>
    </message>
    <message>
        <source>&amp;Glossary of Islamic Terms</source>
        <translation>İslami Terimler &amp;Sözlüğü</translation>
    </message>
    <message>
        <source>My &amp;Bookmarks</source>
        <translation>&amp;Yer İmlerim</translation>
    </message>
    <message>
        <source>Display &amp;Tips and Info</source>
        <translation>&amp;İpuçlarını ve Bilgileri Göster</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>D&amp;iller</translation>
    </message>
    <message>
        <source>&amp;Collections Manager</source>
        <translation>&amp;Koleksiyon Yöneticisi</translation>
    </message>
    <message>
        <source>Language &amp;Assistant</source>
        <translation>&amp;Dil Yardımcısı</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Tercihler</translation>
    </message>
    <message>
        <source>&amp;Remote Audio</source>
        <translation>&amp;Uzaktan Ses</translation>
    </message>
    <message>
        <source>&amp;Verify Software</source>
        <translation>&amp;Yazılımı Doğrula</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;About Tarvix</source>
        <translation>Tarvix &amp;Hakkında</translation>
    </message>
    <message>
        <source>Tarvix on the &amp;Web</source>
        <translation>&amp;Web&apos;de Tarvix</translation>
    </message>
    <message>
        <source>Velorin Direct (&amp;News)</source>
        <translation>Velorin Direct (Ha&amp;berler)</translation>
    </message>
    <message>
        <source>Jump to Hadith</source>
        <translation>Hadise Git</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Git</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Add Bookmark.</source>
        <translation>Yer imi ekle.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Yer İmleri</translation>
    </message>
    <message>
        <source>Hadith Categories</source>
        <translation>Hadis Kategorileri</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>Etkin Görünüm:</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>Sayıyı Göster</translation>
    </message>
    <message>
        <source>Hide Count</source>
        <translation>Sayıyı Gizle</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>Hadis Koleksiyonu Yöneticisi - Hadis koleksiyonlarını yapılandırın</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>Tarvix&apos;te kullanılabilen hadis koleksiyonları</translation>
    </message>
    <message>
        <source>Hadith Collection Information []</source>
        <translation>Hadis Koleksiyonu Bilgileri []</translation>
    </message>
    <message>
        <source>Back to Hadith</source>
        <translation>Hadise Dön</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>Koleksiyon Kur</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>Dil Yardımcısı</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Brief Notes about Hadith Collections<byte value="xd"/>
and Collection Groups</source>
        <translation>Hadis Koleksiyonları ve Koleksiyon<byte value="xd"/>
Grupları Hakkında Kısa Notlar</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>Çevirmen:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>Aranabilir:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>Hadis Sayısı:</translation>
    </message>
    <message>
        <source>Desciption of this collection</source>
        <translation>Bu koleksiyonun açıklaması</translation>
    </message>
    <message>
        <source>Category Report for this collection</source>
        <translation>Bu koleksiyonun kategori raporu</translation>
    </message>
    <message>
        <source>(Double click to View the selected category)</source>
        <translation>(Seçili kategoriyi görmek için çift tıklayın)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>No. of Ahadith</source>
        <translation>Hadis Sayısı</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Rapor Oluştur</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation>Koleksiyonu Kaldır</translation>
    </message>
    <message>
        <source>Remove the selected collection that you installed.</source>
        <translation>Kurduğunuz seçili koleksiyonu kaldırın.</translation>
    </message>
    <message>
        <source>&amp;Import Hadith Books...</source>
        <translation>&amp;Hadis Kitaplarını İçe Aktar...</translation>
    </message>
    <message>
        <source>Import a &amp;Folder of Hadith Books...</source>
        <translation>Hadis Kitapları &amp;Klasörünü İçe Aktar...</translation>
    </message>
    <message>
        <source>Import Hadith Books</source>
        <translation>Hadis Kitaplarını İçe Aktar</translation>
    </message>
    <message>
        <source>Hadith books (*.json);;All files (*)</source>
        <translation>Hadis kitapları (*.json);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Import a Folder of Hadith Books</source>
        <translation>Hadis Kitapları Klasörünü İçe Aktar</translation>
    </message>
    <message>
        <source>Cannot Remove Collection!</source>
        <translation>Koleksiyon Kaldırılamıyor!</translation>
    </message>
    <message>
        <source>Remove Collection?</source>
        <translation>Koleksiyon Kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Collection Removed</source>
        <translation>Koleksiyon Kaldırıldı</translation>
    </message>
    <message>
        <source>Importing hadith books...</source>
        <translation>Hadis kitapları içe aktarılıyor...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already:<byte value="xd"/>
</source>
        <translation>&quot;%1&quot; zaten kurulu:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
İçe aktarılan kitapla değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>Kitap Zaten Kurulu</translation>
    </message>
    <message>
        <source>No hadith book (*.json) was found in what you chose.</source>
        <translation>Seçtiğiniz yerde hiç hadis kitabı (*.json) bulunamadı.</translation>
    </message>
    <message>
        <source>What was imported</source>
        <translation>İçe aktarılanlar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>İ&amp;leri</translation>
    </message>
    <message>
        <source>&amp;Jump to Hadith</source>
        <translation>&amp;Hadise Git</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>Not Ekle...</translation>
    </message>
    <message>
        <source>Add or edit your note on this hadith.</source>
        <translation>Bu hadise notunuzu ekleyin ya da düzenleyin.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Add &amp;Note...</source>
        <translation>&amp;Not Ekle...</translation>
    </message>
    <message>
        <source>My note on %1 of %2 (shown in every language of the group)</source>
        <translation>%2 içindeki %1 hakkındaki notum (grubun her dilinde gösterilir)</translation>
    </message>
    <message>
        <source>Note not Saved!</source>
        <translation>Not Kaydedilmedi!</translation>
    </message>
    <message>
        <source>Your note could not be saved in &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Please check that the folder can be written to.</source>
        <translation>Notunuz &quot;%1&quot; konumuna kaydedilemedi.<byte value="xd"/>
<byte value="xd"/>
Lütfen klasöre yazılabildiğini denetleyin.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>Export to P&amp;DF...</source>
        <translation>&amp;PDF Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Copy &amp;Hadith</source>
        <translation>&amp;Hadisi Kopyala</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Yakınlaştırmayı &amp;Sıfırla</translation>
    </message>
    <message>
        <source>Show the Group&apos;s Languages &amp;Side by Side</source>
        <translation>Grubun Dillerini Ya&amp;n Yana Göster</translation>
    </message>
    <message>
        <source> - Hadith %1</source>
        <translation> - Hadis %1</translation>
    </message>
    <message>
        <source>New Hadith Collection is ready!</source>
        <translation>Yeni Hadis Koleksiyonu hazır!</translation>
    </message>
    <message>
        <source>Your newly installed Hadith Collection is ready to read and has been set as the &quot;Active View&quot;.<byte value="xd"/>
<byte value="xd"/>
In future, you can select this Hadith Collection from the&quot;Active View&quot; list on the Main screen.</source>
        <translation>Yeni kurduğunuz hadis koleksiyonu okunmaya hazır ve &quot;Etkin Görünüm&quot; olarak ayarlandı.<byte value="xd"/>
<byte value="xd"/>
İleride bu hadis koleksiyonunu ana ekrandaki &quot;Etkin Görünüm&quot; listesinden seçebilirsiniz.</translation>
    </message>
    <message>
        <source>&amp;Find a Hadith from Its Text...</source>
        <translation>Metninden &amp;Hadis Bul...</translation>
    </message>
    <message>
        <source>Export &amp;Notes and Bookmarks...</source>
        <translation>&amp;Notları ve Yer İmlerini Dışa Aktar...</translation>
    </message>
    <message>
        <source>Import Notes and &amp;Bookmarks...</source>
        <translation>Notları ve &amp;Yer İmlerini İçe Aktar...</translation>
    </message>
    <message>
        <source>Notes and bookmarks (*.json);;All files (*)</source>
        <translation>Notlar ve yer imleri (*.json);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Export Notes and Bookmarks</source>
        <translation>Notları ve Yer İmlerini Dışa Aktar</translation>
    </message>
    <message>
        <source>Import Notes and Bookmarks</source>
        <translation>Notları ve Yer İmlerini İçe Aktar</translation>
    </message>
    <message>
        <source>Not Exported!</source>
        <translation>Dışa Aktarılmadı!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Exported</source>
        <translation>Notlar ve Yer İmleri Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>Your notes and bookmarks have been written to &quot;%1&quot;.</source>
        <translation>Notlarınız ve yer imleriniz &quot;%1&quot; dosyasına yazıldı.</translation>
    </message>
    <message>
        <source>Not Imported!</source>
        <translation>İçe Aktarılmadı!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Imported</source>
        <translation>Notlar ve Yer İmleri İçe Aktarıldı</translation>
    </message>
    <message>
        <source>%1 note(s) and %2 bookmark(s) were added; those you had already were left as they are.</source>
        <translation>%1 not ve %2 yer imi eklendi; zaten sizde olanlar olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Notes and Bookmarks</source>
        <translation>Notlar ve Yer İmleri</translation>
    </message>
    <message>
        <source>Some Notes or Bookmarks Could Not Be Placed</source>
        <translation>Bazı Notlar veya Yer İmleri Yerleştirilemedi</translation>
    </message>
</context>
<context>
    <name>TfrmMissingFontsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Missing Fonts - Some Hadith Collections Cannot be displayed </source>
        <translation>Eksik Yazı Tipleri - Bazı Hadis Koleksiyonları Gösterilemiyor </translation>
    </message>
    <message>
        <source>Cannot display some collections - Font Missing</source>
        <translation>Bazı koleksiyonlar gösterilemiyor - Yazı Tipi Eksik</translation>
    </message>
    <message>
        <source>Affected Collection - &quot;Missing font name&quot;</source>
        <translation>Etkilenen Koleksiyon - &quot;Eksik yazı tipinin adı&quot;</translation>
    </message>
    <message>
        <source>Due to one or more fonts being missing, one or more External Hadith Collection files cannot be displayed <byte value="xd"/>
<byte value="xd"/>
To fix this problem you must install the missing fonts into your &quot;Windows Fonts folder&quot;. They can be downloaded from the Velorin website.</source>
        <translation>Bir veya daha fazla yazı tipi eksik olduğundan bir veya daha fazla harici hadis koleksiyonu dosyası gösterilemiyor <byte value="xd"/>
<byte value="xd"/>
Bu sorunu gidermek için eksik yazı tiplerini &quot;Windows Fonts klasörünüze&quot; kurmalısınız. Yazı tipleri Velorin web sitesinden indirilebilir.</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hata!</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Bilgi!</translation>
    </message>
    <message>
        <source>Confirmation!</source>
        <translation>Onay!</translation>
    </message>
    <message>
        <source>Severe/Critical Error!</source>
        <translation>Ciddi/Kritik Hata!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok Say</translation>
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
        <translation>Velorin Direct - Proje ve Yazılım Güncellemelerine Dair Son Haberler</translation>
    </message>
    <message>
        <source>In Future, Show News at startup, if connection found</source>
        <translation>Bağlantı varsa, haberleri bundan sonra açılışta göster</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Connecting to Velorin Server</source>
        <translation>Velorin Sunucusuna Bağlanılıyor</translation>
    </message>
</context>
<context>
    <name>TfrmNoteDlg</name>
    <message>
        <source>My Note</source>
        <translation>Notum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Altın</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Su Mavisi</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Maximise on startup</source>
        <translation>Açılışta ekranı kapla</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>Açılışta haberler (bağlıysa)</translation>
    </message>
    <message>
        <source>Show Tips on startup</source>
        <translation>Açılışta ipuçlarını göster</translation>
    </message>
    <message>
        <source>Auto Count Hadith in Category</source>
        <translation>Kategorideki hadisleri otomatik say</translation>
    </message>
    <message>
        <source>Highlight Glossary words</source>
        <translation>Sözlük kelimelerini vurgula</translation>
    </message>
    <message>
        <source>Show Helping Hints</source>
        <translation>Yardım İpuçlarını Göster</translation>
    </message>
    <message>
        <source>Keep window size and place</source>
        <translation>Pencere boyutunu ve yerini koru</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>TARVIX PREFERENCES</source>
        <translation>TARVIX TERCİHLERİ</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Genel Seçenekler</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Renk Şeması</translation>
    </message>
    <message>
        <source>Text Highlight Colour</source>
        <translation>Metin Vurgu Rengi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>The language of the windows. It is used from the next start.</source>
        <translation>Pencerelerin dili. Bir sonraki başlatmadan itibaren kullanılır.</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Cite by</source>
        <translation>Atıf numarası</translation>
    </message>
    <message>
        <source>Number in the collection</source>
        <translation>Koleksiyondaki numara</translation>
    </message>
</context>
<context>
    <name>TfrmRemoteAudioDlg</name>
    <message>
        <source>Remote Qur&apos;an Audio</source>
        <translation>Uzaktan Kur&apos;an Sesi</translation>
    </message>
    <message>
        <source>REMOTE QUR&apos;AN RECITATION</source>
        <translation>UZAKTAN QUR&apos;AN TİLAVETİ</translation>
    </message>
    <message>
        <source>Each verse&apos;s recitation is downloaded from a Velorin server when you click its audio icon, so an Internet connection is needed while you listen. The free RealAudio player software is required to play the recitations.</source>
        <translation>Her ayetin tilaveti, ses simgesine tıkladığınızda bir Velorin sunucusundan indirilir; bu yüzden dinlerken İnternet bağlantısı gerekir. Tilavetleri çalmak için ücretsiz RealAudio oynatıcı yazılımı gereklidir.</translation>
    </message>
    <message>
        <source>Enable Remote Qur&apos;an Recitation</source>
        <translation>Uzaktan Kur&apos;an Tilavetini Etkinleştir</translation>
    </message>
    <message>
        <source>Recitation Server: </source>
        <translation>Tilavet Sunucusu: </translation>
    </message>
    <message>
        <source>Enter the Velorin Qur&apos;an Recitation Server.</source>
        <translation>Velorin Kur&apos;an Tilavet Sunucusunu girin.</translation>
    </message>
    <message>
        <source>Default Server</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Temporary Files Location (Directory)</source>
        <translation>Geçici Dosyaların Konumu (Dizin)</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Klasör Seç</translation>
    </message>
    <message>
        <source>Clear Temp. Files</source>
        <translation>Geçicileri Temizle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Choose Temp Dir</source>
        <translation>Geçici Dizini Seç</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>Geçici Dosyalar Klasörü Değil!</translation>
    </message>
    <message>
        <source>The folder<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files.<byte value="xd"/>
<byte value="xd"/>
Please choose another folder.</source>
        <translation>Klasör<byte value="xd"/>
%1<byte value="xd"/>
şudur: %2; burası geçici dosyalar için asla kullanılmaz.<byte value="xd"/>
<byte value="xd"/>
Lütfen başka bir klasör seçin.</translation>
    </message>
</context>
<context>
    <name>TfrmSearch</name>
    <message>
        <source>Search The Hadith</source>
        <translation>Hadislerde Ara</translation>
    </message>
    <message>
        <source>Search for text in the Hadith</source>
        <translation>Hadislerde metin ara</translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation>Koleksiyon:</translation>
    </message>
    <message>
        <source>Search Scope:</source>
        <translation>Arama Kapsamı:</translation>
    </message>
    <message>
        <source>Search All Ahadith in the Collection</source>
        <translation>Koleksiyondaki Tüm Hadislerde Ara</translation>
    </message>
    <message>
        <source>Searches All Ahadith in the Collection</source>
        <translation>Koleksiyondaki tüm hadislerde arar</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Büyük/Küçük Harf Duyarlı</translation>
    </message>
    <message>
        <source>If selected this option means that searching for<byte value="xd"/>
&quot;Word&quot; will only find results matching &quot;Word&quot;<byte value="xd"/>
but Not &quot;word&quot; because the case (capitalisation)<byte value="xd"/>
of the letters must match exactly.</source>
        <translation>Bu seçenek işaretliyse &quot;Kelime&quot; araması<byte value="xd"/>
yalnızca &quot;Kelime&quot; ile eşleşen sonuçları bulur,<byte value="xd"/>
&quot;kelime&quot;yi bulmaz; çünkü harflerin büyük/küçük<byte value="xd"/>
yazılışı tam olarak eşleşmelidir.</translation>
    </message>
    <message>
        <source>Whole word/phrase</source>
        <translation>Tam kelime/ifade</translation>
    </message>
    <message>
        <source>Search for whole words only, not<byte value="xd"/>
a partial word.</source>
        <translation>Kelimenin bir kısmını değil,<byte value="xd"/>
yalnızca tam kelimeleri ara.</translation>
    </message>
    <message>
        <source>Search my notes too</source>
        <translation>Notlarımda da ara</translation>
    </message>
    <message>
        <source>Also list the hadiths whose note,<byte value="xd"/>
written by you, holds the text.</source>
        <translation>Kendi yazdığınız notunda metin geçen<byte value="xd"/>
hadisleri de listele.</translation>
    </message>
    <message>
        <source>Ignore Arabic vowel marks and letter forms</source>
        <translation>Arapça harekeleri ve harf biçimlerini yok say</translation>
    </message>
    <message>
        <source>Find a word whatever its vowel marks, and whichever form of alef,<byte value="xd"/>
yeh, teh marbuta or hamza it is written with.</source>
        <translation>Bir kelimeyi harekesi ne olursa olsun ve elif,<byte value="xd"/>
ye, te merbûta ya da hemzenin hangi biçimiyle yazılmış olursa olsun bul.</translation>
    </message>
    <message>
        <source>Include other spellings (Glossary)</source>
        <translation>Diğer yazılışları da kat (Sözlük)</translation>
    </message>
    <message>
        <source>When the word is a term of the glossary, also find the other<byte value="xd"/>
spellings the glossary lists for it.</source>
        <translation>Kelime sözlükteki bir terimse, sözlükte onun için<byte value="xd"/>
verilen diğer yazılışları da bul.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Aranan:</translation>
    </message>
    <message>
        <source>Enter the word/phrase you wish to search for.</source>
        <translation>Aramak istediğiniz kelimeyi/ifadeyi girin.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Perform the search.</source>
        <translation>Aramayı yap.</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>Arama Sonuçları:</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Arama Raporu</translation>
    </message>
    <message>
        <source>View a report of the Search Results. This will<byte value="xd"/>
display the Verses that contain the Search phrase.</source>
        <translation>Arama sonuçlarının raporunu görüntüleyin. Rapor,<byte value="xd"/>
arama ifadesini içeren ayetleri gösterir.</translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation>Git...</translation>
    </message>
    <message>
        <source>Go to the selected verse.</source>
        <translation>Seçili ayete git.</translation>
    </message>
    <message>
        <source>Add a Search Bookmark.<byte value="xd"/>
(Bookmarks your Search).</source>
        <translation>Arama yer imi ekle.<byte value="xd"/>
(Aramanızı yer imlerine ekler).</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Yer İmleri</translation>
    </message>
    <message>
        <source>View your Bookmark collection.</source>
        <translation>Yer imi koleksiyonunuzu görüntüleyin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close the search dialog.</source>
        <translation>Arama penceresini kapatın.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Sonuç bulunamadı</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>1 sonuç bulundu</translation>
    </message>
    <message>
        <source>%1 results found</source>
        <translation>%1 sonuç bulundu</translation>
    </message>
    <message>
        <source>Select the Text/Translation that you wish to search,<byte value="xd"/>
i.e. the Language you wish to search.</source>
        <translation>Aramak istediğiniz metni/çeviriyi,<byte value="xd"/>
yani aramak istediğiniz dili seçin.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Kelime biçimlerini eşleştir</translation>
    </message>
    <message>
        <source>Find the other forms of each word too: pray finds prayed and praying,<byte value="xd"/>
الصلاة finds بالصلاة and والصلاة. Whole words are matched, in any letter case.</source>
        <translation>Her kelimenin diğer biçimlerini de bul: pray ile prayed ve praying,<byte value="xd"/>
الصلاة ile بالصلاة ve والصلاة de bulunur. Kelimeler bütün olarak eşleşir, büyük/küçük harf fark etmez.</translation>
    </message>
</context>
<context>
    <name>TfrmSearchReportDlg</name>
    <message>
        <source>Search Report</source>
        <translation>Arama Raporu</translation>
    </message>
    <message>
        <source>Search Report []</source>
        <translation>Arama Raporu []</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>&amp;PDF Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Hadith Search Report</source>
        <translation>Hadis Arama Raporu</translation>
    </message>
</context>
<context>
    <name>TfrmTipsDlg</name>
    <message>
        <source>Tips and Info!</source>
        <translation>İpuçları ve Bilgiler!</translation>
    </message>
    <message>
        <source>Software Tips and Information</source>
        <translation>Yazılım İpuçları ve Bilgileri</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Biliyor muydunuz?</translation>
    </message>
    <message>
        <source>In Future, Show tips at startup</source>
        <translation>İpuçlarını bundan sonra açılışta göster</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; Önceki</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Sonraki &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Double-clicking unfamilier words</source>
        <translation>Bilinmeyen kelimelere çift tıklama</translation>
    </message>
    <message>
        <source>Any Islamic and Arabic words within the text can be double-clicked to show the Glossary and reveal their meaning.</source>
        <translation>Metindeki tüm İslami ve Arapça kelimelere çift tıklayarak Sözlüğü açabilir ve anlamlarını görebilirsiniz.</translation>
    </message>
    <message>
        <source>Bookmarking a Glossary Word</source>
        <translation>Sözlükteki Bir Kelimeyi Yer İmlerine Ekleme</translation>
    </message>
    <message>
        <source>You can bookmark any Glossary term by clicking on the &quot;Add Bookmark&quot; button (B+) while in the glossary.</source>
        <translation>Sözlükteyken &quot;Yer imi ekle&quot; düğmesine (B+) tıklayarak herhangi bir Sözlük terimini yer imlerine ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Find the proper spelling of Islamic Words</source>
        <translation>İslami kelimelerin doğru yazılışını bulun</translation>
    </message>
    <message>
        <source>The Glossary has a &quot;Word Query&quot; feature which allows you to find the proper spelling of a Word by typing it in and clicking on the &quot;Find Proper Spelling&quot; button.</source>
        <translation>Sözlükteki &quot;Kelime Sorgusu&quot; özelliğiyle bir kelimeyi yazıp &quot;Doğru Yazılışı Bul&quot; düğmesine tıklayarak doğru yazılışını bulabilirsiniz.</translation>
    </message>
    <message>
        <source>Visit www.tarvix.org</source>
        <translation>www.tarvix.org adresini ziyaret edin</translation>
    </message>
    <message>
        <source>You can visit the Velorin website at any time by clicking on the web address text in the top-right corner of a window. There you will find the latest news and additional Hadith Collections.</source>
        <translation>Bir pencerenin sağ üst köşesindeki web adresi metnine tıklayarak Velorin web sitesini istediğiniz zaman ziyaret edebilirsiniz. Orada en son haberleri ve ek hadis koleksiyonlarını bulabilirsiniz.</translation>
    </message>
    <message>
        <source>Colour Scheme!</source>
        <translation>Renk Şeması!</translation>
    </message>
    <message>
        <source>You can choose your own colour scheme for this software from the Options-&gt;Preferences menu.</source>
        <translation>Bu yazılım için kendi renk şemanızı Seçenekler-&gt;Tercihler menüsünden seçebilirsiniz.</translation>
    </message>
    <message>
        <source>Multiple Languages!</source>
        <translation>Birden Çok Dil!</translation>
    </message>
    <message>
        <source>With Tarvix you can view multiple hadith texts (called collections) in multiple languages! - For more information use the &quot;Language Assistant&quot; to help you get started.<byte value="xd"/>
<byte value="xd"/>
Additional Hadith Collections can be downloaded from the Velorin website and installed.</source>
        <translation>Tarvix ile birden çok hadis metnini (koleksiyon denir) birden çok dilde görüntüleyebilirsiniz! - Daha fazla bilgi için başlamanıza yardımcı olacak &quot;Dil Yardımcısı&quot;nı kullanın.<byte value="xd"/>
<byte value="xd"/>
Ek hadis koleksiyonları Velorin web sitesinden indirilip kurulabilir.</translation>
    </message>
    <message>
        <source>Velorin Direct - Latest project news!</source>
        <translation>Velorin Direct - Son proje haberleri!</translation>
    </message>
    <message>
        <source>Velorin Direct brings you the latest Velorin project news and updates info.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct is accessible from the &quot;About Menu&quot;.</source>
        <translation>Velorin Direct size en son Velorin proje haberlerini ve güncelleme bilgilerini sunar.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct&apos;e &quot;Hakkında Menüsü&quot;nden ulaşılabilir.</translation>
    </message>
    <message>
        <source>Collections Manager</source>
        <translation>Koleksiyon Yöneticisi</translation>
    </message>
    <message>
        <source>The Collections Manager is the main area of the program that allows you to install Hadith Texts (called Collections). It also also provides information about a specific Hadith collection.</source>
        <translation>Koleksiyon Yöneticisi, programın hadis metinlerini (koleksiyon denir) kurmanızı sağlayan ana bölümüdür. Ayrıca belirli bir hadis koleksiyonu hakkında bilgi de verir.</translation>
    </message>
    <message>
        <source>Hadith Counts</source>
        <translation>Hadis Sayıları</translation>
    </message>
    <message>
        <source>The main screen features Show and Hide Hadith count features. These show and hide the count of individual hadith in a particular category.</source>
        <translation>Ana ekranda hadis sayısını gösterme ve gizleme özellikleri vardır. Bunlar belirli bir kategorideki hadislerin sayısını gösterir ve gizler.</translation>
    </message>
    <message>
        <source>Helping Hints</source>
        <translation>Yardım İpuçları</translation>
    </message>
    <message>
        <source>If &quot;Show Helping Hints&quot; option is turned on (Options-&gt;Preferences menu) then resting the cursor over buttons and text-boxes will tell you about their function.</source>
        <translation>&quot;Yardım İpuçlarını Göster&quot; seçeneği açıksa (Seçenekler-&gt;Tercihler menüsü), imleci düğmelerin ve metin kutularının üzerinde tuttuğunuzda ne işe yaradıkları gösterilir.</translation>
    </message>
</context>
<context>
    <name>TfrmVerifydlg</name>
    <message>
        <source>Anti-Tamper</source>
        <translation>Kurcalama Koruması</translation>
    </message>
    <message>
        <source>Verifies All Corvale Software Components</source>
        <translation>Tüm Corvale Yazılım Bileşenlerini Doğrular</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Verify Now</source>
        <translation>Şimdi Doğrula</translation>
    </message>
    <message>
        <source>Click on &quot;Verify Now&quot; to start...</source>
        <translation>Başlamak için &quot;Şimdi Doğrula&quot;ya tıklayın...</translation>
    </message>
</context>
<context>
    <name>TfrmVersePickDlg</name>
    <message>
        <source>Hadiths Quoting a Verse</source>
        <translation>Bir Ayeti Aktaran Hadisler</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>&amp;Sure:</translation>
    </message>
    <message>
        <source>&amp;Verse:</source>
        <translation>&amp;Ayet:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>
