<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>TAppReqFonts</name>
    <message>
        <source>Required Font Missing</source>
        <translation>Fon yang Diperlukan Tidak Ada</translation>
    </message>
</context>
<context>
    <name>TBookmarkList</name>
    <message>
        <source>Some Bookmarks could not be read!</source>
        <translation>Sebagian Penanda tidak dapat dibaca!</translation>
    </message>
    <message>
        <source>Your Bookmarks file is damaged!</source>
        <translation>Berkas Penanda Anda rusak!</translation>
    </message>
    <message>
        <source>Your bookmarks file could not be read completely, so it has not been changed.<byte value="xd"/>
<byte value="xd"/>
Do you want to keep it as &quot;%1&quot; and save your bookmarks in a new file?<byte value="xd"/>
<byte value="xd"/>
If not, the changes you make stay only until Tarvix ends.</source>
        <translation>Berkas penanda Anda tidak dapat dibaca seluruhnya, jadi berkas itu tidak diubah.<byte value="xd"/>
<byte value="xd"/>
Apakah Anda ingin menyimpannya sebagai &quot;%1&quot; dan menyimpan penanda Anda di berkas baru?<byte value="xd"/>
<byte value="xd"/>
Jika tidak, perubahan yang Anda buat hanya bertahan sampai Tarvix ditutup.</translation>
    </message>
    <message>
        <source>You can&apos;t import your own collection!</source>
        <translation>Anda tidak dapat mengimpor koleksi Anda sendiri!</translation>
    </message>
    <message>
        <source>The file you selected for import contains your main collection of bookmarks.<byte value="xd"/>
<byte value="xd"/>
You cannot import from your main collection into your main collection!</source>
        <translation>Berkas yang Anda pilih untuk diimpor berisi koleksi penanda utama Anda.<byte value="xd"/>
<byte value="xd"/>
Anda tidak dapat mengimpor dari koleksi utama ke koleksi utama Anda!</translation>
    </message>
</context>
<context>
    <name>TDialogLook</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>A Software Error has occured!</source>
        <translation>Terjadi Kesalahan Perangkat Lunak!</translation>
    </message>
</context>
<context>
    <name>THadithChoiceDlg</name>
    <message>
        <source>Which Hadith?</source>
        <translation>Hadis yang Mana?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one hadith. Choose the one to show:</source>
        <translation>&quot;%1&quot; merujuk ke lebih dari satu hadis. Pilih yang akan ditampilkan:</translation>
    </message>
    <message>
        <source>Hadiths</source>
        <translation>Hadis</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Hadith %1 (its number in this collection)</source>
        <translation>Hadis %1 (nomornya dalam koleksi ini)</translation>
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
        <translation>Indeks pencarian %1 tidak dapat dibuat; pencarian membaca setiap hadis (%2)</translation>
    </message>
    <message>
        <source>Search indexes ready</source>
        <translation>Indeks pencarian siap</translation>
    </message>
    <message>
        <source>Indexing %1 for search: %2%</source>
        <translation>Mengindeks %1 untuk pencarian: %2%</translation>
    </message>
</context>
<context>
    <name>TJumpBox</name>
    <message>
        <source>The hadith&apos;s number, or any of its references: for example 2592, 4290b, 3604.1, 39:19 or Book 39, Hadith 19.</source>
        <translation>Nomor hadis atau salah satu rujukannya: misalnya 2592, 4290b, 3604.1, 39:19 atau Book 39, Hadith 19.</translation>
    </message>
</context>
<context>
    <name>TLinkCommands</name>
    <message>
        <source>Unclassified Hadith</source>
        <translation>Hadis Tanpa Klasifikasi</translation>
    </message>
    <message>
        <source>No classification information is stored for this hadith within it&apos;s collection!</source>
        <translation>Tidak ada informasi klasifikasi yang tersimpan untuk hadis ini dalam koleksinya!</translation>
    </message>
</context>
<context>
    <name>TOrvWebBrowser</name>
    <message>
        <source>%1 menu</source>
        <translation>Menu %1</translation>
    </message>
</context>
<context>
    <name>TPageBuilder</name>
    <message>
        <source>Hadith Group:</source>
        <translation>Grup Hadis:</translation>
    </message>
    <message>
        <source>Hadith Collection:</source>
        <translation>Koleksi Hadis:</translation>
    </message>
    <message>
        <source>Hadith Number: %1</source>
        <translation>Nomor Hadis: %1</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Classification of this Hadith</source>
        <translation>Klasifikasi Hadis Ini</translation>
    </message>
    <message>
        <source>Information for this Hadith</source>
        <translation>Informasi Hadis Ini</translation>
    </message>
    <message>
        <source>Tarvix, a reader of hadith collections</source>
        <translation>Tarvix, pembaca koleksi hadis</translation>
    </message>
    <message>
        <source>Tips for getting started</source>
        <translation>Tips untuk memulai</translation>
    </message>
    <message>
        <source>No Ahadith found in this category!</source>
        <translation>Tidak ada hadis dalam kategori ini!</translation>
    </message>
    <message>
        <source>No Ahadith were found under this category, for the current Hadith collection. Use the &quot;Show Count&quot; feature to show which categories contain Ahadith, or select the &quot;Uncategorised&quot; category. Alternatively select another Hadith collection!</source>
        <translation>Tidak ada hadis dalam kategori ini untuk koleksi hadis saat ini. Gunakan fitur &quot;Tampilkan Jumlah&quot; untuk melihat kategori mana yang berisi hadis, atau pilih kategori &quot;Tanpa Kategori&quot;. Atau pilih koleksi hadis lain!</translation>
    </message>
    <message>
        <source>could not be read from this collection (%1).</source>
        <translation>tidak dapat dibaca dari koleksi ini (%1).</translation>
    </message>
    <message>
        <source>has no text in this collection.</source>
        <translation>tidak memiliki teks dalam koleksi ini.</translation>
    </message>
    <message>
        <source>is not in this collection, which holds %1 hadiths.</source>
        <translation>tidak ada dalam koleksi ini, yang memuat %1 hadis.</translation>
    </message>
    <message>
        <source>Item Count:</source>
        <translation>Jumlah Item:</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Rujukan</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Derajat</translation>
    </message>
</context>
<context>
    <name>TPagePrinting</name>
    <message>
        <source>Export to PDF</source>
        <translation>Ekspor ke PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Berkas PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; adalah folder.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Berkas &quot;%1&quot; tidak dapat ditulis: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Berkas &quot;%1&quot; tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Halaman</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Halaman tidak dapat dicetak.</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Ekspor Gagal!</translation>
    </message>
    <message>
        <source>Printing Failed!</source>
        <translation>Pencetakan Gagal!</translation>
    </message>
</context>
<context>
    <name>TPassageReport</name>
    <message>
        <source>Passage</source>
        <translation>Penggalan</translation>
    </message>
</context>
<context>
    <name>TQRemoteAudio</name>
    <message>
        <source>Remote Recitation Server Error</source>
        <translation>Kesalahan Server Tilawah Jarak Jauh</translation>
    </message>
    <message>
        <source>Corvale was unable to download the RealAudio MetaData from the Recitation Server.<byte value="xd"/>
<byte value="xd"/>
Reason: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Check the &quot;Remote Audio&quot; settings which can be accessed from the &quot;Options&quot; Menu. Please also ensure that your internet connection is active.</source>
        <translation>Corvale tidak dapat mengunduh MetaData RealAudio dari Server Tilawah.<byte value="xd"/>
<byte value="xd"/>
Alasan: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Periksa pengaturan &quot;Audio Jarak Jauh&quot; yang dapat dibuka dari menu &quot;Opsi&quot;. Pastikan juga koneksi internet Anda aktif.</translation>
    </message>
    <message>
        <source>Recitation Not Available</source>
        <translation>Tilawah Tidak Tersedia</translation>
    </message>
    <message>
        <source>The recitation index holds no usable file name for verse %1, so its recitation is neither downloaded nor played.<byte value="xd"/>
<byte value="xd"/>
Re-install this Software to restore the recitation index.</source>
        <translation>Indeks tilawah tidak memuat nama berkas yang dapat dipakai untuk ayat %1, jadi tilawahnya tidak diunduh maupun diputar.<byte value="xd"/>
<byte value="xd"/>
Instal ulang perangkat lunak ini untuk memulihkan indeks tilawah.</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>Bukan Folder Berkas Sementara!</translation>
    </message>
    <message>
        <source>The temporary files location<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files, so nothing has been deleted.<byte value="xd"/>
<byte value="xd"/>
Choose another folder with &quot;Choose Folder&quot;.</source>
        <translation>Lokasi berkas sementara<byte value="xd"/>
%1<byte value="xd"/>
adalah %2, yang tidak pernah dipakai untuk berkas sementara, jadi tidak ada yang dihapus.<byte value="xd"/>
<byte value="xd"/>
Pilih folder lain dengan &quot;Pilih Folder&quot;.</translation>
    </message>
    <message>
        <source>Delete Temporary files?</source>
        <translation>Hapus berkas sementara?</translation>
    </message>
    <message>
        <source>Would you like to delete the temporary files?<byte value="xd"/>
<byte value="xd"/>
Folder: %1</source>
        <translation>Apakah Anda ingin menghapus berkas sementara?<byte value="xd"/>
<byte value="xd"/>
Folder: %1</translation>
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
        <translation>Koleksi hadis otomatis ditempatkan ke dalam grupnya masing-masing. Koleksi hadis dalam grup koleksi yang sama berisi hadis yang sama, tetapi berbeda dalam hal lain, misalnya bahasa.<byte value="xd"/>
<byte value="xd"/>
Sebagai contoh, Koleksi Hadis [Dorrel and Anvesh (Arabic)] dan Koleksi Hadis [Dorrel and Anvesh (English)] termasuk dalam grup yang sama [DORREL_ANVESH], dan koleksi yang kedua adalah terjemahan bahasa Inggrisnya.<byte value="xd"/>
<byte value="xd"/>
Grup dibuat secara otomatis; jadi Anda tidak perlu menginstal grup tambahan apa pun.</translation>
    </message>
</context>
<context>
    <name>TReadingSession</name>
    <message>
        <source>Viewing a Hadith by it&apos;s Number</source>
        <translation>Melihat Hadis Berdasarkan Nomornya</translation>
    </message>
    <message>
        <source>There is no hadith %1 in %2: showing hadith %3</source>
        <translation>Tidak ada hadis %1 dalam %2: menampilkan hadis %3</translation>
    </message>
    <message>
        <source>Type the number of a hadith.</source>
        <translation>Ketik nomor hadis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the number of a hadith.</source>
        <translation>&quot;%1&quot; bukan nomor hadis.</translation>
    </message>
    <message>
        <source>Welcome to Tarvix %1</source>
        <translation>Selamat datang di Tarvix %1</translation>
    </message>
    <message>
        <source>In the Name of Allah, Most Gracious, Most Merciful</source>
        <translation>Dengan nama Allah Yang Maha Pengasih, Maha Penyayang</translation>
    </message>
    <message>
        <source>Browsing Hadith Collection:</source>
        <translation>Menjelajahi Koleksi Hadis:</translation>
    </message>
    <message>
        <source> - Browsing Category :: %1</source>
        <translation> - Menjelajahi Kategori :: %1</translation>
    </message>
    <message>
        <source>Hadith Category: %1</source>
        <translation>Kategori Hadis: %1</translation>
    </message>
    <message>
        <source>A Hadith collection you were using is no longer available, the file may have been removed, therefore you cannot access any Ahadith from this collection.<byte value="xd"/>
<byte value="xd"/>
If you wish to restore it&apos;s working order, please install the following Hadith Collection(s): -<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Koleksi hadis yang Anda gunakan tidak tersedia lagi, mungkin berkasnya telah dihapus, sehingga Anda tidak dapat membuka hadis apa pun dari koleksi ini.<byte value="xd"/>
<byte value="xd"/>
Jika Anda ingin memulihkannya, silakan instal koleksi hadis berikut: -<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No hadith in %1 carries the reference &quot;%2&quot;.</source>
        <translation>Tidak ada hadis di %1 dengan rujukan &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TSearchReport</name>
    <message>
        <source>Search Report [%1]</source>
        <translation>Laporan Pencarian [%1]</translation>
    </message>
</context>
<context>
    <name>TTarvixProgram</name>
    <message>
        <source>Install Hadith Collection</source>
        <translation>Instal Koleksi Hadis</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>Koleksi Tarvix (*.dbh);;Semua berkas (*)</translation>
    </message>
</context>
<context>
    <name>TTxPrefs</name>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferensi Tidak Disimpan</translation>
    </message>
    <message>
        <source>Your preferences could not be written to the settings file<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
They are in use until Tarvix is closed, but will be lost then.</source>
        <translation>Preferensi Anda tidak dapat ditulis ke berkas pengaturan<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
Preferensi tetap berlaku sampai Tarvix ditutup, tetapi setelah itu akan hilang.</translation>
    </message>
</context>
<context>
    <name>TVerification</name>
    <message>
        <source>Verification Failed!</source>
        <translation>Verifikasi Gagal!</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>About Tarvix Version %1</source>
        <translation>Tentang Tarvix Versi %1</translation>
    </message>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>&quot;Dengan nama Allah Yang Maha Pengasih, Maha Penyayang&quot;</translation>
    </message>
    <message>
        <source>Certainly did Allah confer [great] favor upon the believers when He sent among them a Messenger from themselves, reciting to them His verses and purifying them and teaching them the Book and wisdom, although they had been before in manifest error.
(Qur&apos;an, Ali &apos;Imran 3:164)</source>
        <translation>Sungguh, Allah telah memberi karunia kepada orang-orang beriman ketika Dia mengutus di tengah-tengah mereka seorang Rasul dari kalangan mereka sendiri, yang membacakan kepada mereka ayat-ayat-Nya, menyucikan mereka, dan mengajarkan kepada mereka Kitab dan Hikmah, meskipun sebelumnya mereka benar-benar dalam kesesatan yang nyata.
(Qur&apos;an, Ali &apos;Imran 3:164)</translation>
    </message>
    <message>
        <source>The English translation of the Qur&apos;an is Saheeh International, taken with the Arabic text from the npm package quran-json (CC BY-SA 4.0). The supplications come from Debian&apos;s monajat-data (GPL-2+). See the NOTICE file for details.</source>
        <translation>Terjemahan bahasa Inggris Qur&apos;an adalah Saheeh International, diambil bersama teks Arabnya dari paket npm quran-json (CC BY-SA 4.0). Doa-doa berasal dari monajat-data milik Debian (GPL-2+). Lihat berkas NOTICE untuk rinciannya.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmAssistantDlg</name>
    <message>
        <source>Import a hadith book (JSON)...</source>
        <translation>Impor buku hadis (JSON)...</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Kemajuan impor</translation>
    </message>
    <message>
        <source>Import a Hadith Book</source>
        <translation>Impor Buku Hadis</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>Buku Sudah Terinstal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already.<byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation>&quot;%1&quot; sudah terinstal.<byte value="xd"/>
<byte value="xd"/>
Ganti dengan buku yang sedang diimpor?</translation>
    </message>
    <message>
        <source>The collections written for this book could not be loaded.</source>
        <translation>Koleksi yang ditulis untuk buku ini tidak dapat dimuat.</translation>
    </message>
    <message>
        <source>Import Failed!</source>
        <translation>Impor Gagal!</translation>
    </message>
    <message>
        <source>The hadith book could not be imported:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Buku hadis tidak dapat diimpor:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Hadith Book Imported!</source>
        <translation>Buku Hadis Diimpor!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
It is now the &quot;Active View&quot;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Koleksi ini sekarang menjadi &quot;Tampilan Aktif&quot;.</translation>
    </message>
    <message>
        <source>The Language Assistant will help you learn about Tarvix&apos;s powerful features...<byte value="xd"/>
<byte value="xd"/>
Please follow the Step-By-Step instructions...</source>
        <translation>Asisten Bahasa akan membantu Anda mengenal fitur-fitur andal Tarvix...<byte value="xd"/>
<byte value="xd"/>
Silakan ikuti petunjuk langkah demi langkah...</translation>
    </message>
    <message>
        <source>Hadith Collections are a set of Ahadith (multiple hadith), which are collected by well known and reputable scholars. Collections of Ahadith can be translated into other languages.<byte value="xd"/>
<byte value="xd"/>
A collection therefore represents a set of Ahadith in a particular language.<byte value="xd"/>
<byte value="xd"/>
The list on the left hand side shows all collections which Tarvix can display.</source>
        <translation>Koleksi hadis adalah kumpulan hadis yang dihimpun oleh para ulama terkenal dan tepercaya. Koleksi hadis dapat diterjemahkan ke bahasa lain.<byte value="xd"/>
<byte value="xd"/>
Jadi, sebuah koleksi adalah kumpulan hadis dalam bahasa tertentu.<byte value="xd"/>
<byte value="xd"/>
Daftar di sebelah kiri menampilkan semua koleksi yang dapat ditampilkan Tarvix.</translation>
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
        <translation>Hanya satu tampilan yang dapat ditampilkan pada satu waktu.<byte value="xd"/>
<byte value="xd"/>
&lt;B&gt;Beralih antar Tampilan&lt;/B&gt;<byte value="xd"/>
<byte value="xd"/>
Anda dapat dengan mudah memilih tampilan di layar<byte value="xd"/>
Hadis Utama dengan memilihnya dari<byte value="xd"/>
daftar Tampilan.<byte value="xd"/>
<byte value="xd"/>
Tampilan di Corvale lebih<byte value="xd"/>
rumit, tetapi di Tarvix tampilan hanyalah<byte value="xd"/>
koleksi hadis yang ditampilkan.<byte value="xd"/>
<byte value="xd"/>
Daftar tampilan terletak di kanan bawah<byte value="xd"/>
layar Hadis Utama.</translation>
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
        <translation>Pengelola Koleksi memungkinkan Anda<byte value="xd"/>
menambah koleksi hadis baru dan melihat<byte value="xd"/>
info tentang koleksi yang terinstal.<byte value="xd"/>
<byte value="xd"/>
Tersedia juga informasi tentang<byte value="xd"/>
jumlah hadis dalam koleksi, dan<byte value="xd"/>
jumlah hadis dalam kategori<byte value="xd"/>
tertentu.<byte value="xd"/>
<byte value="xd"/>
CATATAN: Pengelola koleksi dapat<byte value="xd"/>
dibuka dari menu utama<byte value="xd"/>
&quot;Bahasa&quot;.</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asisten</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>Asisten Bahasa</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; Sebelumnya</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Berikutnya &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Install Hadith Collection</source>
        <translation>Instal Koleksi Hadis</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>Koleksi Tarvix (*.dbh);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>As Salaamu Alaikum,</source>
        <translation>Assalamu&apos;alaikum,</translation>
    </message>
    <message>
        <source>Introduction!</source>
        <translation>Pengenalan!</translation>
    </message>
    <message>
        <source>If you&apos;re new to Tarvix, we strongly recommend you take the brief &quot;Introduction to Hadith Collections&quot;.<byte value="xd"/>
<byte value="xd"/>
You will gain an insight into how Tarvix utilises such concepts in just a few minutes!</source>
        <translation>Jika Anda baru mengenal Tarvix, kami sangat menyarankan Anda mengikuti &quot;Pengenalan Koleksi Hadis&quot; yang singkat.<byte value="xd"/>
<byte value="xd"/>
Dalam beberapa menit saja Anda akan memahami cara Tarvix memakai konsep-konsep tersebut!</translation>
    </message>
    <message>
        <source>Closes the Language Assistant - you can always return at a later time.<byte value="xd"/>
<byte value="xd"/>
Don&apos;t forget you can use the Collections Manager to manage and install new Hadith Collections, this feature is accessible from the Languages menu.</source>
        <translation>Menutup Asisten Bahasa - Anda dapat kembali kapan saja.<byte value="xd"/>
<byte value="xd"/>
Jangan lupa, Anda dapat memakai Pengelola Koleksi untuk mengelola dan menginstal koleksi hadis baru; fitur ini dapat dibuka dari menu Bahasa.</translation>
    </message>
    <message>
        <source>Introduction to Hadith Collections|A brief look and explanation of Collections - Essential for new users.</source>
        <translation>Pengenalan Koleksi Hadis|Gambaran singkat dan penjelasan tentang koleksi - penting bagi pengguna baru.</translation>
    </message>
    <message>
        <source>Back to Tarvix|Exit the Language Assistant.</source>
        <translation>Kembali ke Tarvix|Keluar dari Asisten Bahasa.</translation>
    </message>
    <message>
        <source>Currently Installed Hadith Collections</source>
        <translation>Koleksi Hadis yang Terinstal</translation>
    </message>
    <message>
        <source>Collection Information</source>
        <translation>Informasi Koleksi</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>Instal Koleksi</translation>
    </message>
    <message>
        <source>Collections explained</source>
        <translation>Penjelasan koleksi</translation>
    </message>
    <message>
        <source>Download more Hadith Collections from the Velorin website:</source>
        <translation>Unduh koleksi hadis lainnya dari situs web Velorin:</translation>
    </message>
    <message>
        <source>Installed Hadith Collections (in their Groups)</source>
        <translation>Koleksi Hadis Terinstal (dalam Grupnya)</translation>
    </message>
    <message>
        <source>The above Tree shows the Installed Hadith Collections, placed into their automatically created Groups.</source>
        <translation>Pohon di atas menampilkan koleksi hadis yang terinstal, ditempatkan dalam grup yang dibuat secara otomatis.</translation>
    </message>
    <message>
        <source>Groups Explained</source>
        <translation>Penjelasan Grup</translation>
    </message>
    <message>
        <source>The &quot;Active&quot; View</source>
        <translation>&quot;Tampilan Aktif&quot;</translation>
    </message>
    <message>
        <source>Easily Selecting a View...</source>
        <translation>Memilih Tampilan dengan Mudah...</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>Tampilan Aktif:</translation>
    </message>
    <message>
        <source>This is the &quot;Collections Manager&quot;...</source>
        <translation>Inilah &quot;Pengelola Koleksi&quot;...</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>Pengelola Koleksi Hadis - Atur berbagai koleksi hadis</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>Koleksi hadis yang tersedia untuk Tarvix</translation>
    </message>
    <message>
        <source>Collection Manager</source>
        <translation>Pengelola Koleksi</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Pengenalan</translation>
    </message>
    <message>
        <source>Step %1 of 5</source>
        <translation>Langkah %1 dari 5</translation>
    </message>
    <message>
        <source>Hadith book or its editions (*.json);;All files (*)</source>
        <translation>Buku hadis atau edisinya (*.json);;Semua berkas (*)</translation>
    </message>
</context>
<context>
    <name>TfrmBadCollsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Peringatan!</translation>
    </message>
    <message>
        <source>Damaged Hadith Collections</source>
        <translation>Koleksi Hadis Rusak</translation>
    </message>
    <message>
        <source>Damaged Hadith Collection Files</source>
        <translation>Berkas Koleksi Hadis Rusak</translation>
    </message>
    <message>
        <source>Damaged Installed Collection Files: -</source>
        <translation>Berkas Koleksi Terinstal yang Rusak: -</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Hapus Berkas</translation>
    </message>
    <message>
        <source>One or more External Hadith Collections files in your Tarvix folder are damaged. They have not been loaded.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you delete the faulty files and obtain new copies of these Hadith Collections...</source>
        <translation>Satu atau lebih berkas koleksi hadis eksternal di folder Tarvix Anda rusak. Berkas tersebut tidak dimuat.<byte value="xd"/>
<byte value="xd"/>
Sebaiknya Anda menghapus berkas yang rusak dan mendapatkan salinan baru koleksi hadis tersebut...</translation>
    </message>
</context>
<context>
    <name>TfrmBookmarks</name>
    <message>
        <source>Corvale Bookmarks (*.cbk);;All files (*)</source>
        <translation>Penanda Corvale (*.cbk);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Penanda</translation>
    </message>
    <message>
        <source>My Bookmarks</source>
        <translation>Penanda Saya</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Goto Bookmark.</source>
        <translation>Buka penanda.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete Bookmark.</source>
        <translation>Hapus penanda.</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Impor Penanda</translation>
    </message>
    <message>
        <source>Import Bookmarks from a file<byte value="xd"/>
into your collection.</source>
        <translation>Impor penanda dari berkas<byte value="xd"/>
ke dalam koleksi Anda.</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>Ekspor Penanda</translation>
    </message>
    <message>
        <source>Export your Bookmark collection<byte value="xd"/>
to a file.</source>
        <translation>Ekspor koleksi penanda Anda<byte value="xd"/>
ke berkas.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hapus Semua</translation>
    </message>
    <message>
        <source>Delete all Bookmarks in your collection.</source>
        <translation>Hapus semua penanda dalam koleksi Anda.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Close the Bookmarks window.</source>
        <translation>Tutup jendela Penanda.</translation>
    </message>
    <message>
        <source>Bookmark Added!</source>
        <translation>Penanda Ditambahkan!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your collection.</source>
        <translation>Penanda (%1) telah ditambahkan ke koleksi Anda.</translation>
    </message>
    <message>
        <source>Bookmark Not Saved!</source>
        <translation>Penanda Tidak Disimpan!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your list, but your bookmarks file has not been written.<byte value="xd"/>
<byte value="xd"/>
The bookmark is kept only until %2 ends.</source>
        <translation>Penanda (%1) telah ditambahkan ke daftar Anda, tetapi berkas penanda Anda tidak ditulis.<byte value="xd"/>
<byte value="xd"/>
Penanda ini hanya disimpan sampai %2 ditutup.</translation>
    </message>
    <message>
        <source>Delete Bookmark?</source>
        <translation>Hapus Penanda?</translation>
    </message>
    <message>
        <source>Delete Bookmark %1 from your collection?<byte value="xd"/>
<byte value="xd"/>
Are you sure?</source>
        <translation>Hapus penanda %1 dari koleksi Anda?<byte value="xd"/>
<byte value="xd"/>
Anda yakin?</translation>
    </message>
    <message>
        <source>Import into your Bookmarks?</source>
        <translation>Impor ke Penanda Anda?</translation>
    </message>
    <message>
        <source>This process will import all bookmarks from a seperate file into your collection.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Proses ini akan mengimpor semua penanda dari berkas terpisah ke dalam koleksi Anda.<byte value="xd"/>
<byte value="xd"/>
Apakah Anda ingin melanjutkan?</translation>
    </message>
    <message>
        <source>Export your Bookmarks?</source>
        <translation>Ekspor Penanda Anda?</translation>
    </message>
    <message>
        <source>This process will export all bookmarks in your collection to a seperate file for back-up, or to share with others.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Proses ini akan mengekspor semua penanda dalam koleksi Anda ke berkas terpisah untuk cadangan, atau untuk dibagikan kepada orang lain.<byte value="xd"/>
<byte value="xd"/>
Apakah Anda ingin melanjutkan?</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>Tidak dapat menulis &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete All Bookmarks?</source>
        <translation>Hapus Semua Penanda?</translation>
    </message>
    <message>
        <source>This will delete All bookmarks in your collection.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you first backup (export your bookmarks to a file) before clearing your current collection.<byte value="xd"/>
<byte value="xd"/>
Do you wish to continue, and clear All bookmarks?</source>
        <translation>Ini akan menghapus semua penanda dalam koleksi Anda.<byte value="xd"/>
<byte value="xd"/>
Sebaiknya Anda membuat cadangan terlebih dahulu (ekspor penanda Anda ke berkas) sebelum mengosongkan koleksi Anda saat ini.<byte value="xd"/>
<byte value="xd"/>
Apakah Anda ingin melanjutkan dan menghapus semua penanda?</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Export to</source>
        <translation>Pilih berkas penanda tujuan ekspor</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Import</source>
        <translation>Pilih berkas penanda untuk diimpor</translation>
    </message>
</context>
<context>
    <name>TfrmCollInfoDlg</name>
    <message>
        <source>Collection Information</source>
        <translation>Informasi Koleksi</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>Penerjemah:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>Dapat dicari:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>Jumlah Hadis:</translation>
    </message>
    <message>
        <source>Desciption</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Collection Information [</source>
        <translation>Informasi Koleksi [</translation>
    </message>
</context>
<context>
    <name>TfrmFindPassage</name>
    <message>
        <source>Find a Hadith from Its Text</source>
        <translation>Temukan Hadis dari Teksnya</translation>
    </message>
    <message>
        <source>Paste or type a passage of a hadith, in any language of your collections. Vowel marks are not needed, and some words may be missing or different.</source>
        <translation>Tempel atau ketik penggalan hadis, dalam bahasa apa pun dari koleksi Anda. Harakat tidak diperlukan, dan beberapa kata boleh hilang atau berbeda.</translation>
    </message>
    <message>
        <source>Passage</source>
        <translation>Penggalan</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Temukan</translation>
    </message>
    <message>
        <source>Find the hadiths that hold the passage in every installed collection.</source>
        <translation>Temukan hadis yang memuat penggalan ini di semua koleksi terinstal.</translation>
    </message>
    <message>
        <source>Hadiths found</source>
        <translation>Hadis yang ditemukan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Type or paste a passage first.</source>
        <translation>Ketik atau tempel penggalan terlebih dahulu.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Mencari...</translation>
    </message>
    <message>
        <source>No hadith holds this passage.</source>
        <translation>Tidak ada hadis yang memuat penggalan ini.</translation>
    </message>
    <message>
        <source>1 hadith found</source>
        <translation>1 hadis ditemukan</translation>
    </message>
    <message>
        <source>%1 hadiths found, the closest first</source>
        <translation>%1 hadis ditemukan, yang paling mirip lebih dulu</translation>
    </message>
</context>
<context>
    <name>TfrmGloss</name>
    <message>
        <source>Type word above to find it&apos;s proper spelling!</source>
        <translation>Ketik kata di atas untuk menemukan ejaan yang benar!</translation>
    </message>
    <message>
        <source>Word is not in the Glossary!</source>
        <translation>Kata tidak ada dalam Glosarium!</translation>
    </message>
    <message>
        <source>The spelling you entered is Correct!</source>
        <translation>Ejaan yang Anda masukkan sudah benar!</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glosarium</translation>
    </message>
    <message>
        <source>Glossary of Islamic and Arabic Terms</source>
        <translation>Glosarium Istilah Islam dan Arab</translation>
    </message>
    <message>
        <source>Term to look up</source>
        <translation>Istilah yang dicari</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Penanda</translation>
    </message>
    <message>
        <source>Word Query</source>
        <translation>Cek Ejaan</translation>
    </message>
    <message>
        <source>Previous term</source>
        <translation>Istilah sebelumnya</translation>
    </message>
    <message>
        <source>Next term</source>
        <translation>Istilah berikutnya</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Kata yang dieja</translation>
    </message>
    <message>
        <source>Find Proper Spelling</source>
        <translation>Cari Ejaan yang Benar</translation>
    </message>
    <message>
        <source>Close Word Query</source>
        <translation>Tutup Cek Ejaan</translation>
    </message>
    <message>
        <source>&amp;Copy Preferred Spelling</source>
        <translation>&amp;Salin Ejaan yang Dianjurkan</translation>
    </message>
</context>
<context>
    <name>TfrmInit</name>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
    <message>
        <source>Supports Multiple-Languages!<byte value="xd"/>
[For Free Distribution only]</source>
        <translation>Mendukung Banyak Bahasa!<byte value="xd"/>
[Hanya untuk Distribusi Gratis]</translation>
    </message>
    <message>
        <source>TARVIX Version %1</source>
        <translation>TARVIX Versi %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>Installing Translation</source>
        <translation>Menginstal Terjemahan</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Collection Missing!</source>
        <translation>Koleksi Tidak Ada!</translation>
    </message>
    <message>
        <source>Collection Information [%1]</source>
        <translation>Informasi Koleksi [%1]</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>T/A</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>Log off/Matikan Windows</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Tarvix, would you like to do so?</source>
        <translation>Windows sedang mencoba menutup Tarvix, apakah Anda ingin menutupnya?</translation>
    </message>
    <message>
        <source>TARVIX  [Supports Multiple Hadith Collections and Languages]</source>
        <translation>TARVIX  [Mendukung Banyak Koleksi Hadis dan Bahasa]</translation>
    </message>
    <message>
        <source>A free reader of hadith collections, made by the Tarvix developers</source>
        <translation>Pembaca koleksi hadis gratis, dibuat oleh para pengembang Tarvix</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>E&amp;xit Tarvix</source>
        <translation>&amp;Keluar dari Tarvix</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Alat</translation>
    </message>
    <message>
        <source>&amp;Search The Hadith</source>
        <translation>&amp;Cari Hadis</translation>
    </message>
    <message>
        <source>Hadiths &amp;Quoting a Verse...</source>
        <translation>Hadis yang &amp;Mengutip Ayat...</translation>
    </message>
    <message>
        <source>&amp;Links Under Verses to Hadiths Quoting Them</source>
        <translation>&amp;Tautan di Bawah Ayat ke Hadis yang Mengutipnya</translation>
    </message>
    <message>
        <source>&amp;Glossary of Islamic Terms</source>
        <translation>&amp;Glosarium Istilah Islam</translation>
    </message>
    <message>
        <source>My &amp;Bookmarks</source>
        <translation>&amp;Penanda Saya</translation>
    </message>
    <message>
        <source>Display &amp;Tips and Info</source>
        <translation>Tampilkan T&amp;ips dan Info</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>Ba&amp;hasa</translation>
    </message>
    <message>
        <source>&amp;Collections Manager</source>
        <translation>Pengelola &amp;Koleksi</translation>
    </message>
    <message>
        <source>Language &amp;Assistant</source>
        <translation>&amp;Asisten Bahasa</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opsi</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferensi</translation>
    </message>
    <message>
        <source>&amp;Remote Audio</source>
        <translation>Audio &amp;Jarak Jauh</translation>
    </message>
    <message>
        <source>&amp;Verify Software</source>
        <translation>&amp;Verifikasi Perangkat Lunak</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Te&amp;ntang</translation>
    </message>
    <message>
        <source>&amp;About Tarvix</source>
        <translation>&amp;Tentang Tarvix</translation>
    </message>
    <message>
        <source>Tarvix on the &amp;Web</source>
        <translation>Tarvix di &amp;Web</translation>
    </message>
    <message>
        <source>Velorin Direct (&amp;News)</source>
        <translation>Velorin Direct (&amp;Berita)</translation>
    </message>
    <message>
        <source>Jump to Hadith</source>
        <translation>Lompat ke Hadis</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Add Bookmark.</source>
        <translation>Tambah Penanda.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Penanda</translation>
    </message>
    <message>
        <source>Hadith Categories</source>
        <translation>Kategori Hadis</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>Tampilan Aktif:</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>Tampilkan Jumlah</translation>
    </message>
    <message>
        <source>Hide Count</source>
        <translation>Sembunyikan Jumlah</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>Pengelola Koleksi Hadis - Atur berbagai koleksi hadis</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>Koleksi hadis yang tersedia untuk Tarvix</translation>
    </message>
    <message>
        <source>Hadith Collection Information []</source>
        <translation>Informasi Koleksi Hadis []</translation>
    </message>
    <message>
        <source>Back to Hadith</source>
        <translation>Kembali ke Hadis</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>Instal Koleksi</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>Asisten Bahasa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>Brief Notes about Hadith Collections<byte value="xd"/>
and Collection Groups</source>
        <translation>Catatan Singkat tentang Koleksi Hadis<byte value="xd"/>
dan Grup Koleksi</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>Penerjemah:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>Dapat dicari:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>Jumlah Hadis:</translation>
    </message>
    <message>
        <source>Desciption of this collection</source>
        <translation>Keterangan koleksi ini</translation>
    </message>
    <message>
        <source>Category Report for this collection</source>
        <translation>Laporan Kategori untuk koleksi ini</translation>
    </message>
    <message>
        <source>(Double click to View the selected category)</source>
        <translation>(Klik dua kali untuk melihat kategori yang dipilih)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>No. of Ahadith</source>
        <translation>Jumlah Hadis</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Buat Laporan</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation>Hapus Koleksi</translation>
    </message>
    <message>
        <source>Remove the selected collection that you installed.</source>
        <translation>Hapus koleksi terpilih yang Anda instal.</translation>
    </message>
    <message>
        <source>&amp;Import Hadith Books...</source>
        <translation>&amp;Impor Buku Hadis...</translation>
    </message>
    <message>
        <source>Import a &amp;Folder of Hadith Books...</source>
        <translation>Impor &amp;Folder Buku Hadis...</translation>
    </message>
    <message>
        <source>Import Hadith Books</source>
        <translation>Impor Buku Hadis</translation>
    </message>
    <message>
        <source>Hadith books (*.json);;All files (*)</source>
        <translation>Buku hadis (*.json);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>Import a Folder of Hadith Books</source>
        <translation>Impor Folder Buku Hadis</translation>
    </message>
    <message>
        <source>Cannot Remove Collection!</source>
        <translation>Tidak Dapat Menghapus Koleksi!</translation>
    </message>
    <message>
        <source>Remove Collection?</source>
        <translation>Hapus Koleksi?</translation>
    </message>
    <message>
        <source>Collection Removed</source>
        <translation>Koleksi Dihapus</translation>
    </message>
    <message>
        <source>Importing hadith books...</source>
        <translation>Mengimpor buku hadis...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already:<byte value="xd"/>
</source>
        <translation>&quot;%1&quot; sudah terinstal:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Ganti dengan buku yang sedang diimpor?</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>Buku Sudah Terinstal</translation>
    </message>
    <message>
        <source>No hadith book (*.json) was found in what you chose.</source>
        <translation>Tidak ditemukan buku hadis (*.json) dalam pilihan Anda.</translation>
    </message>
    <message>
        <source>What was imported</source>
        <translation>Yang diimpor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Ke&amp;mbali</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>M&amp;aju</translation>
    </message>
    <message>
        <source>&amp;Jump to Hadith</source>
        <translation>&amp;Lompat ke Hadis</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>Tambah Catatan...</translation>
    </message>
    <message>
        <source>Add or edit your note on this hadith.</source>
        <translation>Tambah atau ubah catatan Anda pada hadis ini.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sunting</translation>
    </message>
    <message>
        <source>Add &amp;Note...</source>
        <translation>Tambah &amp;Catatan...</translation>
    </message>
    <message>
        <source>My note on %1 of %2 (shown in every language of the group)</source>
        <translation>Catatan saya pada %1 dari %2 (ditampilkan di setiap bahasa grup)</translation>
    </message>
    <message>
        <source>Note not Saved!</source>
        <translation>Catatan Tidak Disimpan!</translation>
    </message>
    <message>
        <source>Your note could not be saved in &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Please check that the folder can be written to.</source>
        <translation>Catatan Anda tidak dapat disimpan di &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Pastikan folder tersebut dapat ditulisi.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Cetak...</translation>
    </message>
    <message>
        <source>Export to P&amp;DF...</source>
        <translation>Ekspor ke P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>Copy &amp;Hadith</source>
        <translation>Salin &amp;Hadis</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Tampilan</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Perbesar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Per&amp;kecil</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Zoom &amp;Normal</translation>
    </message>
    <message>
        <source>Show the Group&apos;s Languages &amp;Side by Side</source>
        <translation>Bahasa Grup Ber&amp;dampingan</translation>
    </message>
    <message>
        <source> - Hadith %1</source>
        <translation> - Hadis %1</translation>
    </message>
    <message>
        <source>New Hadith Collection is ready!</source>
        <translation>Koleksi Hadis Baru Siap!</translation>
    </message>
    <message>
        <source>Your newly installed Hadith Collection is ready to read and has been set as the &quot;Active View&quot;.<byte value="xd"/>
<byte value="xd"/>
In future, you can select this Hadith Collection from the&quot;Active View&quot; list on the Main screen.</source>
        <translation>Koleksi hadis yang baru Anda instal siap dibaca dan telah dijadikan &quot;Tampilan Aktif&quot;.<byte value="xd"/>
<byte value="xd"/>
Lain kali, Anda dapat memilih koleksi hadis ini dari daftar &quot;Tampilan Aktif&quot; di layar utama.</translation>
    </message>
    <message>
        <source>&amp;Find a Hadith from Its Text...</source>
        <translation>&amp;Temukan Hadis dari Teksnya...</translation>
    </message>
    <message>
        <source>Export &amp;Notes and Bookmarks...</source>
        <translation>Ekspor &amp;Catatan dan Penanda...</translation>
    </message>
    <message>
        <source>Import Notes and &amp;Bookmarks...</source>
        <translation>Impor Catatan dan &amp;Penanda...</translation>
    </message>
    <message>
        <source>Notes and bookmarks (*.json);;All files (*)</source>
        <translation>Catatan dan penanda (*.json);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>Export Notes and Bookmarks</source>
        <translation>Ekspor Catatan dan Penanda</translation>
    </message>
    <message>
        <source>Import Notes and Bookmarks</source>
        <translation>Impor Catatan dan Penanda</translation>
    </message>
    <message>
        <source>Not Exported!</source>
        <translation>Tidak Diekspor!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Exported</source>
        <translation>Catatan dan Penanda Diekspor</translation>
    </message>
    <message>
        <source>Your notes and bookmarks have been written to &quot;%1&quot;.</source>
        <translation>Catatan dan penanda Anda telah ditulis ke &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not Imported!</source>
        <translation>Tidak Diimpor!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Imported</source>
        <translation>Catatan dan Penanda Diimpor</translation>
    </message>
    <message>
        <source>%1 note(s) and %2 bookmark(s) were added; those you had already were left as they are.</source>
        <translation>%1 catatan dan %2 penanda ditambahkan; yang sudah Anda miliki dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>Notes and Bookmarks</source>
        <translation>Catatan dan Penanda</translation>
    </message>
    <message>
        <source>Some Notes or Bookmarks Could Not Be Placed</source>
        <translation>Sebagian Catatan atau Penanda Tidak Dapat Ditempatkan</translation>
    </message>
</context>
<context>
    <name>TfrmMissingFontsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Peringatan!</translation>
    </message>
    <message>
        <source>Missing Fonts - Some Hadith Collections Cannot be displayed </source>
        <translation>Fon Tidak Ada - Beberapa Koleksi Hadis Tidak Dapat Ditampilkan </translation>
    </message>
    <message>
        <source>Cannot display some collections - Font Missing</source>
        <translation>Beberapa koleksi tidak dapat ditampilkan - Fon tidak ada</translation>
    </message>
    <message>
        <source>Affected Collection - &quot;Missing font name&quot;</source>
        <translation>Koleksi Terdampak - &quot;Nama fon yang tidak ada&quot;</translation>
    </message>
    <message>
        <source>Due to one or more fonts being missing, one or more External Hadith Collection files cannot be displayed <byte value="xd"/>
<byte value="xd"/>
To fix this problem you must install the missing fonts into your &quot;Windows Fonts folder&quot;. They can be downloaded from the Velorin website.</source>
        <translation>Karena satu atau lebih fon tidak ada, satu atau lebih berkas koleksi hadis eksternal tidak dapat ditampilkan <byte value="xd"/>
<byte value="xd"/>
Untuk mengatasi masalah ini, Anda harus menginstal fon yang tidak ada ke &quot;folder Fonts Windows&quot; Anda. Fon tersebut dapat diunduh dari situs web Velorin.</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Peringatan!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Kesalahan!</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Informasi!</translation>
    </message>
    <message>
        <source>Confirmation!</source>
        <translation>Konfirmasi!</translation>
    </message>
    <message>
        <source>Severe/Critical Error!</source>
        <translation>Kesalahan Berat/Kritis!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba Lagi</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Abaikan</translation>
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
        <translation>Velorin Direct - Berita Terbaru Proyek dan Pembaruan Perangkat Lunak</translation>
    </message>
    <message>
        <source>In Future, Show News at startup, if connection found</source>
        <translation>Ke depan, tampilkan berita saat mulai, jika ada koneksi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Connecting to Velorin Server</source>
        <translation>Menghubungkan ke Server Velorin</translation>
    </message>
</context>
<context>
    <name>TfrmNoteDlg</name>
    <message>
        <source>My Note</source>
        <translation>Catatan Saya</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>Green</source>
        <translation>Hijau</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Emas</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Biru</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Ungu</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Perak</translation>
    </message>
    <message>
        <source>Maximise on startup</source>
        <translation>Maksimalkan saat mulai</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>Berita saat mulai (jika terhubung)</translation>
    </message>
    <message>
        <source>Show Tips on startup</source>
        <translation>Tampilkan tips saat mulai</translation>
    </message>
    <message>
        <source>Auto Count Hadith in Category</source>
        <translation>Hitung otomatis hadis dalam kategori</translation>
    </message>
    <message>
        <source>Highlight Glossary words</source>
        <translation>Sorot kata Glosarium</translation>
    </message>
    <message>
        <source>Show Helping Hints</source>
        <translation>Tampilkan petunjuk bantuan</translation>
    </message>
    <message>
        <source>Keep window size and place</source>
        <translation>Ingat ukuran dan posisi jendela</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>TARVIX PREFERENCES</source>
        <translation>PREFERENSI TARVIX</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opsi Umum</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Skema Warna</translation>
    </message>
    <message>
        <source>Text Highlight Colour</source>
        <translation>Warna Sorotan Teks</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Bahasa antarmuka</translation>
    </message>
    <message>
        <source>The language of the windows. It is used from the next start.</source>
        <translation>Bahasa jendela program. Berlaku mulai saat Tarvix dijalankan berikutnya.</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message>
        <source>Cite by</source>
        <translation>Kutip menurut</translation>
    </message>
    <message>
        <source>Number in the collection</source>
        <translation>Nomor dalam koleksi</translation>
    </message>
</context>
<context>
    <name>TfrmRemoteAudioDlg</name>
    <message>
        <source>Remote Qur&apos;an Audio</source>
        <translation>Audio Qur&apos;an Jarak Jauh</translation>
    </message>
    <message>
        <source>REMOTE QUR&apos;AN RECITATION</source>
        <translation>TILAWAH QUR&apos;AN JARAK JAUH</translation>
    </message>
    <message>
        <source>Each verse&apos;s recitation is downloaded from a Velorin server when you click its audio icon, so an Internet connection is needed while you listen. The free RealAudio player software is required to play the recitations.</source>
        <translation>Tilawah setiap ayat diunduh dari server Velorin saat Anda mengeklik ikon audionya, jadi koneksi Internet diperlukan selama Anda mendengarkan. Perangkat lunak pemutar RealAudio yang gratis diperlukan untuk memutar tilawah.</translation>
    </message>
    <message>
        <source>Enable Remote Qur&apos;an Recitation</source>
        <translation>Aktifkan Tilawah Qur&apos;an Jarak Jauh</translation>
    </message>
    <message>
        <source>Recitation Server: </source>
        <translation>Server Tilawah: </translation>
    </message>
    <message>
        <source>Enter the Velorin Qur&apos;an Recitation Server.</source>
        <translation>Masukkan Server Tilawah Qur&apos;an Velorin.</translation>
    </message>
    <message>
        <source>Default Server</source>
        <translation>Server Bawaan</translation>
    </message>
    <message>
        <source>Temporary Files Location (Directory)</source>
        <translation>Lokasi Berkas Sementara (Direktori)</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Pilih Folder</translation>
    </message>
    <message>
        <source>Clear Temp. Files</source>
        <translation>Hapus Berkas Temp.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Choose Temp Dir</source>
        <translation>Pilih Direktori Sementara</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>Bukan Folder Berkas Sementara!</translation>
    </message>
    <message>
        <source>The folder<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files.<byte value="xd"/>
<byte value="xd"/>
Please choose another folder.</source>
        <translation>Folder<byte value="xd"/>
%1<byte value="xd"/>
adalah %2, yang tidak pernah dipakai untuk berkas sementara.<byte value="xd"/>
<byte value="xd"/>
Silakan pilih folder lain.</translation>
    </message>
</context>
<context>
    <name>TfrmSearch</name>
    <message>
        <source>Search The Hadith</source>
        <translation>Cari Hadis</translation>
    </message>
    <message>
        <source>Search for text in the Hadith</source>
        <translation>Cari teks dalam hadis</translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation>Koleksi:</translation>
    </message>
    <message>
        <source>Search Scope:</source>
        <translation>Cakupan Pencarian:</translation>
    </message>
    <message>
        <source>Search All Ahadith in the Collection</source>
        <translation>Cari Semua Hadis dalam Koleksi</translation>
    </message>
    <message>
        <source>Searches All Ahadith in the Collection</source>
        <translation>Mencari semua hadis dalam koleksi</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Peka Huruf Besar/Kecil</translation>
    </message>
    <message>
        <source>If selected this option means that searching for<byte value="xd"/>
&quot;Word&quot; will only find results matching &quot;Word&quot;<byte value="xd"/>
but Not &quot;word&quot; because the case (capitalisation)<byte value="xd"/>
of the letters must match exactly.</source>
        <translation>Jika dipilih, opsi ini berarti pencarian<byte value="xd"/>
&quot;Kata&quot; hanya menemukan hasil yang cocok dengan &quot;Kata&quot;<byte value="xd"/>
tetapi tidak &quot;kata&quot; karena huruf besar/kecil<byte value="xd"/>
harus sama persis.</translation>
    </message>
    <message>
        <source>Whole word/phrase</source>
        <translation>Seluruh kata/frasa</translation>
    </message>
    <message>
        <source>Search for whole words only, not<byte value="xd"/>
a partial word.</source>
        <translation>Hanya cari kata utuh, bukan<byte value="xd"/>
sebagian kata.</translation>
    </message>
    <message>
        <source>Search my notes too</source>
        <translation>Cari juga di catatan saya</translation>
    </message>
    <message>
        <source>Also list the hadiths whose note,<byte value="xd"/>
written by you, holds the text.</source>
        <translation>Tampilkan juga hadis yang catatannya,<byte value="xd"/>
yang Anda tulis, memuat teks tersebut.</translation>
    </message>
    <message>
        <source>Ignore Arabic vowel marks and letter forms</source>
        <translation>Abaikan harakat dan bentuk huruf Arab</translation>
    </message>
    <message>
        <source>Find a word whatever its vowel marks, and whichever form of alef,<byte value="xd"/>
yeh, teh marbuta or hamza it is written with.</source>
        <translation>Temukan kata apa pun harakatnya, dan bentuk alif,<byte value="xd"/>
ya, ta marbuthah, atau hamzah mana pun yang dipakai.</translation>
    </message>
    <message>
        <source>Include other spellings (Glossary)</source>
        <translation>Sertakan ejaan lain (Glosarium)</translation>
    </message>
    <message>
        <source>When the word is a term of the glossary, also find the other<byte value="xd"/>
spellings the glossary lists for it.</source>
        <translation>Jika kata tersebut istilah dalam glosarium, temukan juga<byte value="xd"/>
ejaan lain yang tercantum di glosarium.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Cari:</translation>
    </message>
    <message>
        <source>Enter the word/phrase you wish to search for.</source>
        <translation>Masukkan kata/frasa yang ingin Anda cari.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Perform the search.</source>
        <translation>Lakukan pencarian.</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>Hasil Pencarian:</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>View a report of the Search Results. This will<byte value="xd"/>
display the Verses that contain the Search phrase.</source>
        <translation>Lihat laporan hasil pencarian. Laporan ini akan<byte value="xd"/>
menampilkan ayat yang memuat frasa pencarian.</translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation>Buka...</translation>
    </message>
    <message>
        <source>Go to the selected verse.</source>
        <translation>Buka ayat yang dipilih.</translation>
    </message>
    <message>
        <source>Add a Search Bookmark.<byte value="xd"/>
(Bookmarks your Search).</source>
        <translation>Tambah Penanda Pencarian.<byte value="xd"/>
(Menandai pencarian Anda).</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Penanda</translation>
    </message>
    <message>
        <source>View your Bookmark collection.</source>
        <translation>Lihat koleksi penanda Anda.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Close the search dialog.</source>
        <translation>Tutup dialog pencarian.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Tidak ada hasil</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>1 hasil ditemukan</translation>
    </message>
    <message>
        <source>%1 results found</source>
        <translation>%1 hasil ditemukan</translation>
    </message>
    <message>
        <source>Select the Text/Translation that you wish to search,<byte value="xd"/>
i.e. the Language you wish to search.</source>
        <translation>Pilih teks/terjemahan yang ingin Anda cari,<byte value="xd"/>
yaitu bahasa yang ingin Anda cari.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Cocokkan bentuk kata</translation>
    </message>
    <message>
        <source>Find the other forms of each word too: pray finds prayed and praying,<byte value="xd"/>
الصلاة finds بالصلاة and والصلاة. Whole words are matched, in any letter case.</source>
        <translation>Temukan juga bentuk lain setiap kata: pray menemukan prayed dan praying,<byte value="xd"/>
الصلاة menemukan بالصلاة dan والصلاة. Kata dicocokkan utuh, huruf besar/kecil tidak dibedakan.</translation>
    </message>
</context>
<context>
    <name>TfrmSearchReportDlg</name>
    <message>
        <source>Search Report</source>
        <translation>Laporan Pencarian</translation>
    </message>
    <message>
        <source>Search Report []</source>
        <translation>Laporan Pencarian []</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Cetak...</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>&amp;Ekspor ke PDF...</translation>
    </message>
    <message>
        <source>Hadith Search Report</source>
        <translation>Laporan Pencarian Hadis</translation>
    </message>
</context>
<context>
    <name>TfrmTipsDlg</name>
    <message>
        <source>Tips and Info!</source>
        <translation>Tips dan Info!</translation>
    </message>
    <message>
        <source>Software Tips and Information</source>
        <translation>Tips dan Informasi Perangkat Lunak</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Tahukah Anda?</translation>
    </message>
    <message>
        <source>In Future, Show tips at startup</source>
        <translation>Ke depan, tampilkan tips saat mulai</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; Sebelumnya</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Berikutnya &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Double-clicking unfamilier words</source>
        <translation>Mengklik dua kali kata yang asing</translation>
    </message>
    <message>
        <source>Any Islamic and Arabic words within the text can be double-clicked to show the Glossary and reveal their meaning.</source>
        <translation>Setiap kata Islam dan Arab dalam teks dapat diklik dua kali untuk membuka Glosarium dan melihat maknanya.</translation>
    </message>
    <message>
        <source>Bookmarking a Glossary Word</source>
        <translation>Menandai Kata Glosarium</translation>
    </message>
    <message>
        <source>You can bookmark any Glossary term by clicking on the &quot;Add Bookmark&quot; button (B+) while in the glossary.</source>
        <translation>Anda dapat menandai istilah Glosarium mana pun dengan mengeklik tombol &quot;Tambah Penanda&quot; (B+) saat berada di glosarium.</translation>
    </message>
    <message>
        <source>Find the proper spelling of Islamic Words</source>
        <translation>Temukan ejaan yang benar untuk kata-kata Islam</translation>
    </message>
    <message>
        <source>The Glossary has a &quot;Word Query&quot; feature which allows you to find the proper spelling of a Word by typing it in and clicking on the &quot;Find Proper Spelling&quot; button.</source>
        <translation>Glosarium memiliki fitur &quot;Cek Ejaan&quot; untuk menemukan ejaan yang benar suatu kata dengan mengetikkannya lalu mengeklik tombol &quot;Cari Ejaan yang Benar&quot;.</translation>
    </message>
    <message>
        <source>Visit www.tarvix.org</source>
        <translation>Kunjungi www.tarvix.org</translation>
    </message>
    <message>
        <source>You can visit the Velorin website at any time by clicking on the web address text in the top-right corner of a window. There you will find the latest news and additional Hadith Collections.</source>
        <translation>Anda dapat mengunjungi situs web Velorin kapan saja dengan mengeklik teks alamat web di pojok kanan atas jendela. Di sana Anda akan menemukan berita terbaru dan koleksi hadis tambahan.</translation>
    </message>
    <message>
        <source>Colour Scheme!</source>
        <translation>Skema Warna!</translation>
    </message>
    <message>
        <source>You can choose your own colour scheme for this software from the Options-&gt;Preferences menu.</source>
        <translation>Anda dapat memilih skema warna sendiri untuk perangkat lunak ini dari menu Opsi-&gt;Preferensi.</translation>
    </message>
    <message>
        <source>Multiple Languages!</source>
        <translation>Banyak Bahasa!</translation>
    </message>
    <message>
        <source>With Tarvix you can view multiple hadith texts (called collections) in multiple languages! - For more information use the &quot;Language Assistant&quot; to help you get started.<byte value="xd"/>
<byte value="xd"/>
Additional Hadith Collections can be downloaded from the Velorin website and installed.</source>
        <translation>Dengan Tarvix Anda dapat melihat berbagai teks hadis (disebut koleksi) dalam berbagai bahasa! - Untuk informasi lebih lanjut, gunakan &quot;Asisten Bahasa&quot; untuk membantu Anda memulai.<byte value="xd"/>
<byte value="xd"/>
Koleksi hadis tambahan dapat diunduh dari situs web Velorin lalu diinstal.</translation>
    </message>
    <message>
        <source>Velorin Direct - Latest project news!</source>
        <translation>Velorin Direct - Berita proyek terbaru!</translation>
    </message>
    <message>
        <source>Velorin Direct brings you the latest Velorin project news and updates info.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct is accessible from the &quot;About Menu&quot;.</source>
        <translation>Velorin Direct menyajikan berita proyek Velorin dan info pembaruan terbaru.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct dapat dibuka dari &quot;Menu Tentang&quot;.</translation>
    </message>
    <message>
        <source>Collections Manager</source>
        <translation>Pengelola Koleksi</translation>
    </message>
    <message>
        <source>The Collections Manager is the main area of the program that allows you to install Hadith Texts (called Collections). It also also provides information about a specific Hadith collection.</source>
        <translation>Pengelola Koleksi adalah bagian utama program untuk menginstal teks hadis (disebut koleksi). Pengelola ini juga memberikan informasi tentang koleksi hadis tertentu.</translation>
    </message>
    <message>
        <source>Hadith Counts</source>
        <translation>Jumlah Hadis</translation>
    </message>
    <message>
        <source>The main screen features Show and Hide Hadith count features. These show and hide the count of individual hadith in a particular category.</source>
        <translation>Layar utama memiliki fitur Tampilkan dan Sembunyikan Jumlah hadis. Fitur ini menampilkan dan menyembunyikan jumlah hadis dalam kategori tertentu.</translation>
    </message>
    <message>
        <source>Helping Hints</source>
        <translation>Petunjuk Bantuan</translation>
    </message>
    <message>
        <source>If &quot;Show Helping Hints&quot; option is turned on (Options-&gt;Preferences menu) then resting the cursor over buttons and text-boxes will tell you about their function.</source>
        <translation>Jika opsi &quot;Tampilkan petunjuk bantuan&quot; aktif (menu Opsi-&gt;Preferensi), meletakkan kursor di atas tombol dan kotak teks akan menjelaskan fungsinya.</translation>
    </message>
</context>
<context>
    <name>TfrmVerifydlg</name>
    <message>
        <source>Anti-Tamper</source>
        <translation>Anti-Modifikasi</translation>
    </message>
    <message>
        <source>Verifies All Corvale Software Components</source>
        <translation>Memverifikasi Semua Komponen Perangkat Lunak Corvale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Verify Now</source>
        <translation>Verifikasi Sekarang</translation>
    </message>
    <message>
        <source>Click on &quot;Verify Now&quot; to start...</source>
        <translation>Klik &quot;Verifikasi Sekarang&quot; untuk memulai...</translation>
    </message>
</context>
<context>
    <name>TfrmVersePickDlg</name>
    <message>
        <source>Hadiths Quoting a Verse</source>
        <translation>Hadis yang Mengutip Ayat</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>&amp;Surah:</translation>
    </message>
    <message>
        <source>&amp;Verse:</source>
        <translation>&amp;Ayat:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
</TS>
