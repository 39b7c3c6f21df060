<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TAppReqFonts</name>
    <message>
        <source>Required Font Missing</source>
        <translation>Police requise manquante</translation>
    </message>
</context>
<context>
    <name>TBookmarkList</name>
    <message>
        <source>Some Bookmarks could not be read!</source>
        <translation>Certains signets n&apos;ont pas pu être lus&#xa0;!</translation>
    </message>
    <message>
        <source>Your Bookmarks file is damaged!</source>
        <translation>Votre fichier de signets est endommagé&#xa0;!</translation>
    </message>
    <message>
        <source>Your bookmarks file could not be read completely, so it has not been changed.<byte value="xd"/>
<byte value="xd"/>
Do you want to keep it as &quot;%1&quot; and save your bookmarks in a new file?<byte value="xd"/>
<byte value="xd"/>
If not, the changes you make stay only until Tarvix ends.</source>
        <translation>Votre fichier de signets n&apos;a pas pu être lu entièrement&#xa0;; il n&apos;a donc pas été modifié.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous le conserver sous &quot;%1&quot; et enregistrer vos signets dans un nouveau fichier&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Sinon, vos modifications ne seront conservées que jusqu&apos;à la fermeture de Tarvix.</translation>
    </message>
    <message>
        <source>You can&apos;t import your own collection!</source>
        <translation>Vous ne pouvez pas importer votre propre collection&#xa0;!</translation>
    </message>
    <message>
        <source>The file you selected for import contains your main collection of bookmarks.<byte value="xd"/>
<byte value="xd"/>
You cannot import from your main collection into your main collection!</source>
        <translation>Le fichier choisi pour l&apos;importation contient votre collection principale de signets.<byte value="xd"/>
<byte value="xd"/>
Vous ne pouvez pas importer votre collection principale dans elle-même&#xa0;!</translation>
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
        <translation>Une erreur logicielle s&apos;est produite&#xa0;!</translation>
    </message>
</context>
<context>
    <name>THadithChoiceDlg</name>
    <message>
        <source>Which Hadith?</source>
        <translation>Quel hadith&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one hadith. Choose the one to show:</source>
        <translation>«&#xa0;%1&#xa0;» désigne plusieurs hadiths. Choisissez celui à afficher&#xa0;:</translation>
    </message>
    <message>
        <source>Hadiths</source>
        <translation>Hadiths</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hadith %1 (its number in this collection)</source>
        <translation>Hadith %1 (son numéro dans cette collection)</translation>
    </message>
    <message>
        <source>Hadith %1 (%2: %3)</source>
        <translation>Hadith %1 (%2&#xa0;: %3)</translation>
    </message>
</context>
<context>
    <name>THadithLabel</name>
    <message>
        <source>Hadith #%1</source>
        <translation>Hadith n°&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>TIndexStatus</name>
    <message>
        <source>The search index of %1 could not be built; searches read every hadith (%2)</source>
        <translation>L&apos;index de recherche de %1 n&apos;a pas pu être créé&#xa0;; les recherches lisent chaque hadith (%2)</translation>
    </message>
    <message>
        <source>Search indexes ready</source>
        <translation>Index de recherche prêts</translation>
    </message>
    <message>
        <source>Indexing %1 for search: %2%</source>
        <translation>Indexation de %1 pour la recherche&#xa0;: %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TJumpBox</name>
    <message>
        <source>The hadith&apos;s number, or any of its references: for example 2592, 4290b, 3604.1, 39:19 or Book 39, Hadith 19.</source>
        <translation>Le numéro du hadith ou l&apos;une de ses références&#xa0;: par exemple 2592, 4290b, 3604.1, 39:19 ou Book 39, Hadith 19.</translation>
    </message>
</context>
<context>
    <name>TLinkCommands</name>
    <message>
        <source>Unclassified Hadith</source>
        <translation>Hadith non classé</translation>
    </message>
    <message>
        <source>No classification information is stored for this hadith within it&apos;s collection!</source>
        <translation>Aucune information de classement n&apos;est enregistrée pour ce hadith dans sa collection&#xa0;!</translation>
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
        <translation>Groupe de hadiths&#xa0;:</translation>
    </message>
    <message>
        <source>Hadith Collection:</source>
        <translation>Collection de hadiths&#xa0;:</translation>
    </message>
    <message>
        <source>Hadith Number: %1</source>
        <translation>Numéro du hadith&#xa0;: %1</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Classification of this Hadith</source>
        <translation>Classement de ce hadith</translation>
    </message>
    <message>
        <source>Information for this Hadith</source>
        <translation>Informations sur ce hadith</translation>
    </message>
    <message>
        <source>Tarvix, a reader of hadith collections</source>
        <translation>Tarvix, un lecteur de collections de hadiths</translation>
    </message>
    <message>
        <source>Tips for getting started</source>
        <translation>Astuces pour bien commencer</translation>
    </message>
    <message>
        <source>No Ahadith found in this category!</source>
        <translation>Aucun hadith trouvé dans cette catégorie&#xa0;!</translation>
    </message>
    <message>
        <source>No Ahadith were found under this category, for the current Hadith collection. Use the &quot;Show Count&quot; feature to show which categories contain Ahadith, or select the &quot;Uncategorised&quot; category. Alternatively select another Hadith collection!</source>
        <translation>Aucun hadith n&apos;a été trouvé dans cette catégorie pour la collection de hadiths actuelle. Utilisez la fonction «&#xa0;Afficher le nombre&#xa0;» pour voir quelles catégories contiennent des hadiths, ou choisissez la catégorie «&#xa0;Sans catégorie&#xa0;». Vous pouvez aussi choisir une autre collection de hadiths&#xa0;!</translation>
    </message>
    <message>
        <source>could not be read from this collection (%1).</source>
        <translation>n&apos;a pas pu être lu dans cette collection (%1).</translation>
    </message>
    <message>
        <source>has no text in this collection.</source>
        <translation>n&apos;a pas de texte dans cette collection.</translation>
    </message>
    <message>
        <source>is not in this collection, which holds %1 hadiths.</source>
        <translation>n&apos;est pas dans cette collection, qui compte %1 hadiths.</translation>
    </message>
    <message>
        <source>Item Count:</source>
        <translation>Nombre d’éléments&#xa0;:</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Degrés</translation>
    </message>
</context>
<context>
    <name>TPagePrinting</name>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; est un dossier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Échec de l&apos;exportation&#xa0;!</translation>
    </message>
    <message>
        <source>Printing Failed!</source>
        <translation>Échec de l&apos;impression&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TPassageReport</name>
    <message>
        <source>Passage</source>
        <translation>Passage</translation>
    </message>
</context>
<context>
    <name>TQRemoteAudio</name>
    <message>
        <source>Remote Recitation Server Error</source>
        <translation>Erreur du serveur de récitation distant</translation>
    </message>
    <message>
        <source>Corvale was unable to download the RealAudio MetaData from the Recitation Server.<byte value="xd"/>
<byte value="xd"/>
Reason: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Check the &quot;Remote Audio&quot; settings which can be accessed from the &quot;Options&quot; Menu. Please also ensure that your internet connection is active.</source>
        <translation>Corvale n&apos;a pas pu télécharger les métadonnées RealAudio depuis le serveur de récitation.<byte value="xd"/>
<byte value="xd"/>
Raison&#xa0;: -<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Vérifiez les réglages «&#xa0;Audio distant&#xa0;», accessibles depuis le menu «&#xa0;Options&#xa0;». Assurez-vous aussi que votre connexion Internet est active.</translation>
    </message>
    <message>
        <source>Recitation Not Available</source>
        <translation>Récitation non disponible</translation>
    </message>
    <message>
        <source>The recitation index holds no usable file name for verse %1, so its recitation is neither downloaded nor played.<byte value="xd"/>
<byte value="xd"/>
Re-install this Software to restore the recitation index.</source>
        <translation>L&apos;index des récitations ne contient aucun nom de fichier utilisable pour le verset %1&#xa0;; sa récitation n&apos;est donc ni téléchargée ni lue.<byte value="xd"/>
<byte value="xd"/>
Réinstallez ce logiciel pour rétablir l&apos;index des récitations.</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>Ce n&apos;est pas un dossier de fichiers temporaires&#xa0;!</translation>
    </message>
    <message>
        <source>The temporary files location<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files, so nothing has been deleted.<byte value="xd"/>
<byte value="xd"/>
Choose another folder with &quot;Choose Folder&quot;.</source>
        <translation>L&apos;emplacement des fichiers temporaires<byte value="xd"/>
%1<byte value="xd"/>
est %2, qui ne sert jamais aux fichiers temporaires&#xa0;; rien n&apos;a donc été supprimé.<byte value="xd"/>
<byte value="xd"/>
Choisissez un autre dossier avec «&#xa0;Choisir dossier&#xa0;».</translation>
    </message>
    <message>
        <source>Delete Temporary files?</source>
        <translation>Supprimer les fichiers temporaires&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to delete the temporary files?<byte value="xd"/>
<byte value="xd"/>
Folder: %1</source>
        <translation>Voulez-vous supprimer les fichiers temporaires&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Dossier&#xa0;: %1</translation>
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
        <translation>Les collections de hadiths sont placées automatiquement dans les groupes auxquels elles appartiennent. Les collections d&apos;un même groupe contiennent les mêmes hadiths, mais diffèrent par d&apos;autres aspects, comme la langue.<byte value="xd"/>
<byte value="xd"/>
Par exemple, la collection de hadiths [Dorrel and Anvesh (Arabic)] et la collection de hadiths [Dorrel and Anvesh (English)] appartiennent au même groupe [DORREL_ANVESH], et la seconde est la traduction anglaise.<byte value="xd"/>
<byte value="xd"/>
Les groupes sont créés automatiquement&#xa0;; il n&apos;est donc pas nécessaire d&apos;installer d&apos;autres groupes.</translation>
    </message>
</context>
<context>
    <name>TReadingSession</name>
    <message>
        <source>Viewing a Hadith by it&apos;s Number</source>
        <translation>Afficher un hadith par son numéro</translation>
    </message>
    <message>
        <source>There is no hadith %1 in %2: showing hadith %3</source>
        <translation>Il n&apos;y a pas de hadith %1 dans %2&#xa0;: affichage du hadith %3</translation>
    </message>
    <message>
        <source>Type the number of a hadith.</source>
        <translation>Saisissez le numéro d&apos;un hadith.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the number of a hadith.</source>
        <translation>&quot;%1&quot; n&apos;est pas un numéro de hadith.</translation>
    </message>
    <message>
        <source>Welcome to Tarvix %1</source>
        <translation>Bienvenue dans Tarvix %1</translation>
    </message>
    <message>
        <source>In the Name of Allah, Most Gracious, Most Merciful</source>
        <translation>Au nom d&apos;Allah, le Tout Miséricordieux, le Très Miséricordieux</translation>
    </message>
    <message>
        <source>Browsing Hadith Collection:</source>
        <translation>Collection de hadiths parcourue&#xa0;:</translation>
    </message>
    <message>
        <source> - Browsing Category :: %1</source>
        <translation> - Catégorie parcourue :: %1</translation>
    </message>
    <message>
        <source>Hadith Category: %1</source>
        <translation>Catégorie de hadiths&#xa0;: %1</translation>
    </message>
    <message>
        <source>A Hadith collection you were using is no longer available, the file may have been removed, therefore you cannot access any Ahadith from this collection.<byte value="xd"/>
<byte value="xd"/>
If you wish to restore it&apos;s working order, please install the following Hadith Collection(s): -<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Une collection de hadiths que vous utilisiez n&apos;est plus disponible&#xa0;; le fichier a peut-être été supprimé. Vous ne pouvez donc accéder à aucun hadith de cette collection.<byte value="xd"/>
<byte value="xd"/>
Pour la rétablir, veuillez installer la ou les collections de hadiths suivantes&#xa0;: -<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No hadith in %1 carries the reference &quot;%2&quot;.</source>
        <translation>Aucun hadith de %1 ne porte la référence «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TSearchReport</name>
    <message>
        <source>Search Report [%1]</source>
        <translation>Rapport de recherche [%1]</translation>
    </message>
</context>
<context>
    <name>TTarvixProgram</name>
    <message>
        <source>Install Hadith Collection</source>
        <translation>Installer une collection de hadiths</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>Collection Tarvix (*.dbh);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TTxPrefs</name>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Préférences non enregistrées</translation>
    </message>
    <message>
        <source>Your preferences could not be written to the settings file<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
They are in use until Tarvix is closed, but will be lost then.</source>
        <translation>Vos préférences n&apos;ont pas pu être écrites dans le fichier de réglages<byte value="xd"/>
%1%2<byte value="xd"/>
<byte value="xd"/>
Elles restent en vigueur jusqu&apos;à la fermeture de Tarvix, mais seront alors perdues.</translation>
    </message>
</context>
<context>
    <name>TVerification</name>
    <message>
        <source>Verification Failed!</source>
        <translation>Échec de la vérification&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>About Tarvix Version %1</source>
        <translation>À propos de Tarvix version %1</translation>
    </message>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>«&#xa0;Au nom d&apos;Allah, le Tout Miséricordieux, le Très Miséricordieux&#xa0;»</translation>
    </message>
    <message>
        <source>Certainly did Allah confer [great] favor upon the believers when He sent among them a Messenger from themselves, reciting to them His verses and purifying them and teaching them the Book and wisdom, although they had been before in manifest error.
(Qur&apos;an, Ali &apos;Imran 3:164)</source>
        <translation>Allah a très certainement accordé une faveur aux croyants lorsqu&apos;Il a envoyé parmi eux un Messager issu d&apos;eux-mêmes, qui leur récite Ses versets, les purifie et leur enseigne le Livre et la Sagesse, alors qu&apos;auparavant ils étaient dans un égarement évident.
(Coran, Âl &apos;Imrân 3:164)</translation>
    </message>
    <message>
        <source>The English translation of the Qur&apos;an is Saheeh International, taken with the Arabic text from the npm package quran-json (CC BY-SA 4.0). The supplications come from Debian&apos;s monajat-data (GPL-2+). See the NOTICE file for details.</source>
        <translation>La traduction anglaise du Coran est celle de Saheeh International&#xa0;; elle est reprise, avec le texte arabe, du paquet npm quran-json (CC BY-SA 4.0). Les invocations proviennent du paquet monajat-data de Debian (GPL-2+). Voir le fichier NOTICE pour les détails.</translation>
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
        <translation>Importer un livre de hadiths (JSON)...</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progression de l&apos;importation</translation>
    </message>
    <message>
        <source>Import a Hadith Book</source>
        <translation>Importer un livre de hadiths</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>Livre déjà installé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already.<byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation>&quot;%1&quot; est déjà installé.<byte value="xd"/>
<byte value="xd"/>
Le remplacer par le livre en cours d&apos;importation&#xa0;?</translation>
    </message>
    <message>
        <source>The collections written for this book could not be loaded.</source>
        <translation>Les collections écrites pour ce livre n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Import Failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>The hadith book could not be imported:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Le livre de hadiths n&apos;a pas pu être importé&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Hadith Book Imported!</source>
        <translation>Livre de hadiths importé&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
It is now the &quot;Active View&quot;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
C&apos;est maintenant la «&#xa0;Vue active&#xa0;».</translation>
    </message>
    <message>
        <source>The Language Assistant will help you learn about Tarvix&apos;s powerful features...<byte value="xd"/>
<byte value="xd"/>
Please follow the Step-By-Step instructions...</source>
        <translation>L&apos;Assistant des langues vous aidera à découvrir les puissantes fonctions de Tarvix...<byte value="xd"/>
<byte value="xd"/>
Veuillez suivre les instructions pas à pas...</translation>
    </message>
    <message>
        <source>Hadith Collections are a set of Ahadith (multiple hadith), which are collected by well known and reputable scholars. Collections of Ahadith can be translated into other languages.<byte value="xd"/>
<byte value="xd"/>
A collection therefore represents a set of Ahadith in a particular language.<byte value="xd"/>
<byte value="xd"/>
The list on the left hand side shows all collections which Tarvix can display.</source>
        <translation>Les collections de hadiths sont des ensembles de hadiths rassemblés par des savants connus et reconnus. Les collections de hadiths peuvent être traduites dans d&apos;autres langues.<byte value="xd"/>
<byte value="xd"/>
Une collection représente donc un ensemble de hadiths dans une langue donnée.<byte value="xd"/>
<byte value="xd"/>
La liste de gauche affiche toutes les collections que Tarvix peut afficher.</translation>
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
        <translation>Une seule vue peut être affichée à la fois.<byte value="xd"/>
<byte value="xd"/>
&lt;B&gt;Passer d&apos;une vue à l&apos;autre&lt;/B&gt;<byte value="xd"/>
<byte value="xd"/>
Vous pouvez facilement choisir une vue<byte value="xd"/>
dans l&apos;écran principal des hadiths<byte value="xd"/>
en la sélectionnant dans la liste des vues.<byte value="xd"/>
<byte value="xd"/>
Dans Corvale, les vues sont plus<byte value="xd"/>
complexes&#xa0;; dans Tarvix, une vue est<byte value="xd"/>
simplement la collection de hadiths affichée.<byte value="xd"/>
<byte value="xd"/>
La liste des vues se trouve en bas à droite<byte value="xd"/>
de l&apos;écran principal des hadiths.</translation>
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
        <translation>Le Gestionnaire de collections vous permet<byte value="xd"/>
d&apos;ajouter de nouvelles collections de hadiths<byte value="xd"/>
et de consulter celles qui sont installées.<byte value="xd"/>
<byte value="xd"/>
Il indique aussi le<byte value="xd"/>
nombre de hadiths d&apos;une collection et<byte value="xd"/>
le nombre de hadiths d&apos;une<byte value="xd"/>
catégorie donnée.<byte value="xd"/>
<byte value="xd"/>
REMARQUE&#xa0;: le Gestionnaire de collections<byte value="xd"/>
est accessible depuis le menu principal<byte value="xd"/>
«&#xa0;Langues&#xa0;».</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>Assistant des langues</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Install Hadith Collection</source>
        <translation>Installer une collection de hadiths</translation>
    </message>
    <message>
        <source>Tarvix Collection (*.dbh);;All files (*)</source>
        <translation>Collection Tarvix (*.dbh);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>As Salaamu Alaikum,</source>
        <translation>As-salamu alaykum,</translation>
    </message>
    <message>
        <source>Introduction!</source>
        <translation>Introduction&#xa0;!</translation>
    </message>
    <message>
        <source>If you&apos;re new to Tarvix, we strongly recommend you take the brief &quot;Introduction to Hadith Collections&quot;.<byte value="xd"/>
<byte value="xd"/>
You will gain an insight into how Tarvix utilises such concepts in just a few minutes!</source>
        <translation>Si vous découvrez Tarvix, nous vous recommandons vivement de suivre la courte «&#xa0;Introduction aux collections de hadiths&#xa0;».<byte value="xd"/>
<byte value="xd"/>
En quelques minutes, vous comprendrez comment Tarvix utilise ces notions&#xa0;!</translation>
    </message>
    <message>
        <source>Closes the Language Assistant - you can always return at a later time.<byte value="xd"/>
<byte value="xd"/>
Don&apos;t forget you can use the Collections Manager to manage and install new Hadith Collections, this feature is accessible from the Languages menu.</source>
        <translation>Ferme l&apos;Assistant des langues - vous pourrez y revenir à tout moment.<byte value="xd"/>
<byte value="xd"/>
N&apos;oubliez pas que le Gestionnaire de collections vous permet de gérer et d&apos;installer de nouvelles collections de hadiths&#xa0;; il est accessible depuis le menu Langues.</translation>
    </message>
    <message>
        <source>Introduction to Hadith Collections|A brief look and explanation of Collections - Essential for new users.</source>
        <translation>Introduction aux collections de hadiths|Un bref aperçu des collections et leur explication - indispensable pour les nouveaux utilisateurs.</translation>
    </message>
    <message>
        <source>Back to Tarvix|Exit the Language Assistant.</source>
        <translation>Retour à Tarvix|Quitter l&apos;Assistant des langues.</translation>
    </message>
    <message>
        <source>Currently Installed Hadith Collections</source>
        <translation>Collections de hadiths installées</translation>
    </message>
    <message>
        <source>Collection Information</source>
        <translation>Informations sur la collection</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>Installer une collection</translation>
    </message>
    <message>
        <source>Collections explained</source>
        <translation>Les collections expliquées</translation>
    </message>
    <message>
        <source>Download more Hadith Collections from the Velorin website:</source>
        <translation>Téléchargez d&apos;autres collections de hadiths sur le site web de Velorin&#xa0;:</translation>
    </message>
    <message>
        <source>Installed Hadith Collections (in their Groups)</source>
        <translation>Collections de hadiths installées (dans leurs groupes)</translation>
    </message>
    <message>
        <source>The above Tree shows the Installed Hadith Collections, placed into their automatically created Groups.</source>
        <translation>L&apos;arborescence ci-dessus montre les collections de hadiths installées, placées dans leurs groupes créés automatiquement.</translation>
    </message>
    <message>
        <source>Groups Explained</source>
        <translation>Les groupes expliqués</translation>
    </message>
    <message>
        <source>The &quot;Active&quot; View</source>
        <translation>La vue «&#xa0;active&#xa0;»</translation>
    </message>
    <message>
        <source>Easily Selecting a View...</source>
        <translation>Choisir facilement une vue...</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>Vue active&#xa0;:</translation>
    </message>
    <message>
        <source>This is the &quot;Collections Manager&quot;...</source>
        <translation>Voici le «&#xa0;Gestionnaire de collections&#xa0;»...</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>Gestionnaire de collections de hadiths - Configurer les collections de hadiths</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>Collections de hadiths disponibles dans Tarvix</translation>
    </message>
    <message>
        <source>Collection Manager</source>
        <translation>Gestionnaire de collections</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Step %1 of 5</source>
        <translation>Étape %1 sur 5</translation>
    </message>
    <message>
        <source>Hadith book or its editions (*.json);;All files (*)</source>
        <translation>Livre de hadiths ou ses éditions (*.json);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TfrmBadCollsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Damaged Hadith Collections</source>
        <translation>Collections de hadiths endommagées</translation>
    </message>
    <message>
        <source>Damaged Hadith Collection Files</source>
        <translation>Fichiers de collections de hadiths endommagés</translation>
    </message>
    <message>
        <source>Damaged Installed Collection Files: -</source>
        <translation>Fichiers de collections installées endommagés&#xa0;: -</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Supprimer les fichiers</translation>
    </message>
    <message>
        <source>One or more External Hadith Collections files in your Tarvix folder are damaged. They have not been loaded.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you delete the faulty files and obtain new copies of these Hadith Collections...</source>
        <translation>Un ou plusieurs fichiers de collections de hadiths externes de votre dossier Tarvix sont endommagés. Ils n&apos;ont pas été chargés.<byte value="xd"/>
<byte value="xd"/>
Il est recommandé de supprimer les fichiers défectueux et de vous procurer de nouvelles copies de ces collections de hadiths...</translation>
    </message>
</context>
<context>
    <name>TfrmBookmarks</name>
    <message>
        <source>Corvale Bookmarks (*.cbk);;All files (*)</source>
        <translation>Signets Corvale (*.cbk);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>My Bookmarks</source>
        <translation>Mes signets</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Goto Bookmark.</source>
        <translation>Aller au signet.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Bookmark.</source>
        <translation>Supprimer le signet.</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Importer des signets</translation>
    </message>
    <message>
        <source>Import Bookmarks from a file<byte value="xd"/>
into your collection.</source>
        <translation>Importer des signets d&apos;un fichier<byte value="xd"/>
dans votre collection.</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>Exporter les signets</translation>
    </message>
    <message>
        <source>Export your Bookmark collection<byte value="xd"/>
to a file.</source>
        <translation>Exporter votre collection de signets<byte value="xd"/>
dans un fichier.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Delete all Bookmarks in your collection.</source>
        <translation>Supprimer tous les signets de votre collection.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the Bookmarks window.</source>
        <translation>Fermer la fenêtre des signets.</translation>
    </message>
    <message>
        <source>Bookmark Added!</source>
        <translation>Signet ajouté&#xa0;!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your collection.</source>
        <translation>Le signet (%1) a été ajouté à votre collection.</translation>
    </message>
    <message>
        <source>Bookmark Not Saved!</source>
        <translation>Signet non enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Bookmark (%1), has been added to your list, but your bookmarks file has not been written.<byte value="xd"/>
<byte value="xd"/>
The bookmark is kept only until %2 ends.</source>
        <translation>Le signet (%1) a été ajouté à votre liste, mais votre fichier de signets n&apos;a pas été écrit.<byte value="xd"/>
<byte value="xd"/>
Le signet n&apos;est conservé que jusqu&apos;à la fermeture de %2.</translation>
    </message>
    <message>
        <source>Delete Bookmark?</source>
        <translation>Supprimer le signet&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Bookmark %1 from your collection?<byte value="xd"/>
<byte value="xd"/>
Are you sure?</source>
        <translation>Supprimer le signet %1 de votre collection&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Import into your Bookmarks?</source>
        <translation>Importer dans vos signets&#xa0;?</translation>
    </message>
    <message>
        <source>This process will import all bookmarks from a seperate file into your collection.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Cette opération va importer tous les signets d&apos;un fichier distinct dans votre collection.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Export your Bookmarks?</source>
        <translation>Exporter vos signets&#xa0;?</translation>
    </message>
    <message>
        <source>This process will export all bookmarks in your collection to a seperate file for back-up, or to share with others.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Cette opération va exporter tous les signets de votre collection dans un fichier distinct, pour une sauvegarde ou pour les partager.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete All Bookmarks?</source>
        <translation>Supprimer tous les signets&#xa0;?</translation>
    </message>
    <message>
        <source>This will delete All bookmarks in your collection.<byte value="xd"/>
<byte value="xd"/>
It is recommended that you first backup (export your bookmarks to a file) before clearing your current collection.<byte value="xd"/>
<byte value="xd"/>
Do you wish to continue, and clear All bookmarks?</source>
        <translation>Cette opération va supprimer tous les signets de votre collection.<byte value="xd"/>
<byte value="xd"/>
Il est recommandé de faire d&apos;abord une sauvegarde (en exportant vos signets dans un fichier) avant de vider votre collection actuelle.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer et supprimer tous les signets&#xa0;?</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Export to</source>
        <translation>Choisir le fichier de signets vers lequel exporter</translation>
    </message>
    <message>
        <source>Select Bookmarks file to Import</source>
        <translation>Choisir le fichier de signets à importer</translation>
    </message>
</context>
<context>
    <name>TfrmCollInfoDlg</name>
    <message>
        <source>Collection Information</source>
        <translation>Informations sur la collection</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>Traducteur&#xa0;:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>Recherche possible&#xa0;:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>Nombre de hadiths&#xa0;:</translation>
    </message>
    <message>
        <source>Desciption</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Collection Information [</source>
        <translation>Informations sur la collection [</translation>
    </message>
</context>
<context>
    <name>TfrmFindPassage</name>
    <message>
        <source>Find a Hadith from Its Text</source>
        <translation>Trouver un hadith à partir de son texte</translation>
    </message>
    <message>
        <source>Paste or type a passage of a hadith, in any language of your collections. Vowel marks are not needed, and some words may be missing or different.</source>
        <translation>Collez ou saisissez un passage d&apos;un hadith, dans n&apos;importe quelle langue de vos collections. Les voyelles ne sont pas nécessaires, et certains mots peuvent manquer ou différer.</translation>
    </message>
    <message>
        <source>Passage</source>
        <translation>Passage</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trouver</translation>
    </message>
    <message>
        <source>Find the hadiths that hold the passage in every installed collection.</source>
        <translation>Trouver les hadiths qui contiennent le passage dans toutes les collections installées.</translation>
    </message>
    <message>
        <source>Hadiths found</source>
        <translation>Hadiths trouvés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Type or paste a passage first.</source>
        <translation>Saisissez ou collez d&apos;abord un passage.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No hadith holds this passage.</source>
        <translation>Aucun hadith ne contient ce passage.</translation>
    </message>
    <message>
        <source>1 hadith found</source>
        <translation>1 hadith trouvé</translation>
    </message>
    <message>
        <source>%1 hadiths found, the closest first</source>
        <translation>%1 hadiths trouvés, les plus proches en premier</translation>
    </message>
</context>
<context>
    <name>TfrmGloss</name>
    <message>
        <source>Type word above to find it&apos;s proper spelling!</source>
        <translation>Tapez un mot ci-dessus pour trouver son orthographe correcte&#xa0;!</translation>
    </message>
    <message>
        <source>Word is not in the Glossary!</source>
        <translation>Ce mot n&apos;est pas dans le glossaire&#xa0;!</translation>
    </message>
    <message>
        <source>The spelling you entered is Correct!</source>
        <translation>L&apos;orthographe saisie est correcte&#xa0;!</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glossaire</translation>
    </message>
    <message>
        <source>Glossary of Islamic and Arabic Terms</source>
        <translation>Glossaire des termes islamiques et arabes</translation>
    </message>
    <message>
        <source>Term to look up</source>
        <translation>Terme à chercher</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Word Query</source>
        <translation>Requête de mot</translation>
    </message>
    <message>
        <source>Previous term</source>
        <translation>Terme précédent</translation>
    </message>
    <message>
        <source>Next term</source>
        <translation>Terme suivant</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Mot à épeler</translation>
    </message>
    <message>
        <source>Find Proper Spelling</source>
        <translation>Trouver l&apos;orthographe correcte</translation>
    </message>
    <message>
        <source>Close Word Query</source>
        <translation>Fermer la requête de mot</translation>
    </message>
    <message>
        <source>&amp;Copy Preferred Spelling</source>
        <translation>&amp;Copier l&apos;orthographe recommandée</translation>
    </message>
</context>
<context>
    <name>TfrmInit</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Supports Multiple-Languages!<byte value="xd"/>
[For Free Distribution only]</source>
        <translation>Prend en charge plusieurs langues&#xa0;!<byte value="xd"/>
[Distribution gratuite uniquement]</translation>
    </message>
    <message>
        <source>TARVIX Version %1</source>
        <translation>TARVIX version %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Installing Translation</source>
        <translation>Installation de la traduction</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Collection Missing!</source>
        <translation>Collection manquante&#xa0;!</translation>
    </message>
    <message>
        <source>Collection Information [%1]</source>
        <translation>Informations sur la collection [%1]</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>Fermeture de session/Arrêt de Windows</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Tarvix, would you like to do so?</source>
        <translation>Windows essaie de fermer Tarvix. Voulez-vous le fermer&#xa0;?</translation>
    </message>
    <message>
        <source>TARVIX  [Supports Multiple Hadith Collections and Languages]</source>
        <translation>TARVIX  [Plusieurs collections de hadiths et plusieurs langues]</translation>
    </message>
    <message>
        <source>A free reader of hadith collections, made by the Tarvix developers</source>
        <translation>Un lecteur gratuit de collections de hadiths, réalisé par les développeurs de Tarvix</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit Tarvix</source>
        <translation>&amp;Quitter Tarvix</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Search The Hadith</source>
        <translation>&amp;Rechercher dans les hadiths</translation>
    </message>
    <message>
        <source>Hadiths &amp;Quoting a Verse...</source>
        <translation>Hadiths &amp;citant un verset...</translation>
    </message>
    <message>
        <source>&amp;Links Under Verses to Hadiths Quoting Them</source>
        <translation>&amp;Liens sous les versets vers les hadiths qui les citent</translation>
    </message>
    <message>
        <source>&amp;Glossary of Islamic Terms</source>
        <translation>&amp;Glossaire des termes islamiques</translation>
    </message>
    <message>
        <source>My &amp;Bookmarks</source>
        <translation>Mes &amp;signets</translation>
    </message>
    <message>
        <source>Display &amp;Tips and Info</source>
        <translation>Afficher les &amp;astuces et infos</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Langues</translation>
    </message>
    <message>
        <source>&amp;Collections Manager</source>
        <translation>&amp;Gestionnaire de collections</translation>
    </message>
    <message>
        <source>Language &amp;Assistant</source>
        <translation>&amp;Assistant des langues</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Op&amp;tions</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Remote Audio</source>
        <translation>Audio à &amp;distance</translation>
    </message>
    <message>
        <source>&amp;Verify Software</source>
        <translation>&amp;Vérifier le logiciel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;About Tarvix</source>
        <translation>À propos de &amp;Tarvix</translation>
    </message>
    <message>
        <source>Tarvix on the &amp;Web</source>
        <translation>Tarvix sur le &amp;Web</translation>
    </message>
    <message>
        <source>Velorin Direct (&amp;News)</source>
        <translation>Velorin Direct (&amp;Actualités)</translation>
    </message>
    <message>
        <source>Jump to Hadith</source>
        <translation>Aller au hadith</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>B+</source>
        <translation>B+</translation>
    </message>
    <message>
        <source>Add Bookmark.</source>
        <translation>Ajouter un signet.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Hadith Categories</source>
        <translation>Catégories de hadiths</translation>
    </message>
    <message>
        <source>Active View:</source>
        <translation>Vue active&#xa0;:</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>Afficher le nombre</translation>
    </message>
    <message>
        <source>Hide Count</source>
        <translation>Masquer le nombre</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Hadith Collections Manager - Configure various Hadith Collections</source>
        <translation>Gestionnaire de collections de hadiths - Configurer les collections de hadiths</translation>
    </message>
    <message>
        <source>Hadith Collections available to Tarvix</source>
        <translation>Collections de hadiths disponibles dans Tarvix</translation>
    </message>
    <message>
        <source>Hadith Collection Information []</source>
        <translation>Informations sur la collection de hadiths []</translation>
    </message>
    <message>
        <source>Back to Hadith</source>
        <translation>Retour au hadith</translation>
    </message>
    <message>
        <source>Install Collection</source>
        <translation>Installer une collection</translation>
    </message>
    <message>
        <source>Language Assistant</source>
        <translation>Assistant des langues</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Brief Notes about Hadith Collections<byte value="xd"/>
and Collection Groups</source>
        <translation>Notes sur les collections de hadiths<byte value="xd"/>
et les groupes de collections</translation>
    </message>
    <message>
        <source>Translator:</source>
        <translation>Traducteur&#xa0;:</translation>
    </message>
    <message>
        <source>Searcheable:</source>
        <translation>Recherche possible&#xa0;:</translation>
    </message>
    <message>
        <source>Hadith Count:</source>
        <translation>Nombre de hadiths&#xa0;:</translation>
    </message>
    <message>
        <source>Desciption of this collection</source>
        <translation>Description de cette collection</translation>
    </message>
    <message>
        <source>Category Report for this collection</source>
        <translation>Rapport des catégories de cette collection</translation>
    </message>
    <message>
        <source>(Double click to View the selected category)</source>
        <translation>(Double-cliquez pour afficher la catégorie choisie)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>No. of Ahadith</source>
        <translation>Nbre de hadiths</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Créer le rapport</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation>Retirer la collection</translation>
    </message>
    <message>
        <source>Remove the selected collection that you installed.</source>
        <translation>Retirer la collection choisie que vous avez installée.</translation>
    </message>
    <message>
        <source>&amp;Import Hadith Books...</source>
        <translation>&amp;Importer des livres de hadiths...</translation>
    </message>
    <message>
        <source>Import a &amp;Folder of Hadith Books...</source>
        <translation>Importer un &amp;dossier de livres de hadiths...</translation>
    </message>
    <message>
        <source>Import Hadith Books</source>
        <translation>Importer des livres de hadiths</translation>
    </message>
    <message>
        <source>Hadith books (*.json);;All files (*)</source>
        <translation>Livres de hadiths (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import a Folder of Hadith Books</source>
        <translation>Importer un dossier de livres de hadiths</translation>
    </message>
    <message>
        <source>Cannot Remove Collection!</source>
        <translation>Impossible de retirer la collection&#xa0;!</translation>
    </message>
    <message>
        <source>Remove Collection?</source>
        <translation>Retirer la collection&#xa0;?</translation>
    </message>
    <message>
        <source>Collection Removed</source>
        <translation>Collection retirée</translation>
    </message>
    <message>
        <source>Importing hadith books...</source>
        <translation>Importation des livres de hadiths...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is installed already:<byte value="xd"/>
</source>
        <translation>&quot;%1&quot; est déjà installé&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Replace it with the book being imported?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le remplacer par le livre en cours d&apos;importation&#xa0;?</translation>
    </message>
    <message>
        <source>Book Already Installed</source>
        <translation>Livre déjà installé</translation>
    </message>
    <message>
        <source>No hadith book (*.json) was found in what you chose.</source>
        <translation>Aucun livre de hadiths (*.json) n&apos;a été trouvé dans votre sélection.</translation>
    </message>
    <message>
        <source>What was imported</source>
        <translation>Ce qui a été importé</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Jump to Hadith</source>
        <translation>Aller au &amp;hadith</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>Ajouter une note...</translation>
    </message>
    <message>
        <source>Add or edit your note on this hadith.</source>
        <translation>Ajouter ou modifier votre note sur ce hadith.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Add &amp;Note...</source>
        <translation>Ajouter une &amp;note...</translation>
    </message>
    <message>
        <source>My note on %1 of %2 (shown in every language of the group)</source>
        <translation>Ma note sur %1 de %2 (affichée dans chaque langue du groupe)</translation>
    </message>
    <message>
        <source>Note not Saved!</source>
        <translation>Note non enregistrée&#xa0;!</translation>
    </message>
    <message>
        <source>Your note could not be saved in &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Please check that the folder can be written to.</source>
        <translation>Votre note n&apos;a pas pu être enregistrée dans &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Vérifiez que le dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Export to P&amp;DF...</source>
        <translation>&amp;Exporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Hadith</source>
        <translation>Copier le &amp;hadith</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Réinitialiser le &amp;zoom</translation>
    </message>
    <message>
        <source>Show the Group&apos;s Languages &amp;Side by Side</source>
        <translation>Langues du groupe &amp;côte à côte</translation>
    </message>
    <message>
        <source> - Hadith %1</source>
        <translation> - Hadith %1</translation>
    </message>
    <message>
        <source>New Hadith Collection is ready!</source>
        <translation>La nouvelle collection de hadiths est prête&#xa0;!</translation>
    </message>
    <message>
        <source>Your newly installed Hadith Collection is ready to read and has been set as the &quot;Active View&quot;.<byte value="xd"/>
<byte value="xd"/>
In future, you can select this Hadith Collection from the&quot;Active View&quot; list on the Main screen.</source>
        <translation>La collection de hadiths que vous venez d&apos;installer est prête à être lue et est devenue la «&#xa0;Vue active&#xa0;».<byte value="xd"/>
<byte value="xd"/>
À l&apos;avenir, vous pourrez choisir cette collection de hadiths dans la liste «&#xa0;Vue active&#xa0;» de l&apos;écran principal.</translation>
    </message>
    <message>
        <source>&amp;Find a Hadith from Its Text...</source>
        <translation>&amp;Trouver un hadith à partir de son texte...</translation>
    </message>
    <message>
        <source>Export &amp;Notes and Bookmarks...</source>
        <translation>Exporter les &amp;notes et signets...</translation>
    </message>
    <message>
        <source>Import Notes and &amp;Bookmarks...</source>
        <translation>Importer des notes et &amp;signets...</translation>
    </message>
    <message>
        <source>Notes and bookmarks (*.json);;All files (*)</source>
        <translation>Notes et signets (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Notes and Bookmarks</source>
        <translation>Exporter les notes et signets</translation>
    </message>
    <message>
        <source>Import Notes and Bookmarks</source>
        <translation>Importer des notes et signets</translation>
    </message>
    <message>
        <source>Not Exported!</source>
        <translation>Non exporté&#xa0;!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Exported</source>
        <translation>Notes et signets exportés</translation>
    </message>
    <message>
        <source>Your notes and bookmarks have been written to &quot;%1&quot;.</source>
        <translation>Vos notes et signets ont été écrits dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Not Imported!</source>
        <translation>Non importé&#xa0;!</translation>
    </message>
    <message>
        <source>Notes and Bookmarks Imported</source>
        <translation>Notes et signets importés</translation>
    </message>
    <message>
        <source>%1 note(s) and %2 bookmark(s) were added; those you had already were left as they are.</source>
        <translation>%1 note(s) et %2 signet(s) ajouté(s)&#xa0;; ceux que vous aviez déjà ont été laissés tels quels.</translation>
    </message>
    <message>
        <source>Notes and Bookmarks</source>
        <translation>Notes et signets</translation>
    </message>
    <message>
        <source>Some Notes or Bookmarks Could Not Be Placed</source>
        <translation>Certaines notes ou certains signets n&apos;ont pas pu être placés</translation>
    </message>
</context>
<context>
    <name>TfrmMissingFontsDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Missing Fonts - Some Hadith Collections Cannot be displayed </source>
        <translation>Polices manquantes - Certaines collections de hadiths ne peuvent pas être affichées </translation>
    </message>
    <message>
        <source>Cannot display some collections - Font Missing</source>
        <translation>Certaines collections ne peuvent pas être affichées - Police manquante</translation>
    </message>
    <message>
        <source>Affected Collection - &quot;Missing font name&quot;</source>
        <translation>Collection concernée - «&#xa0;Nom de la police manquante&#xa0;»</translation>
    </message>
    <message>
        <source>Due to one or more fonts being missing, one or more External Hadith Collection files cannot be displayed <byte value="xd"/>
<byte value="xd"/>
To fix this problem you must install the missing fonts into your &quot;Windows Fonts folder&quot;. They can be downloaded from the Velorin website.</source>
        <translation>Comme une ou plusieurs polices manquent, un ou plusieurs fichiers de collections de hadiths externes ne peuvent pas être affichés <byte value="xd"/>
<byte value="xd"/>
Pour corriger ce problème, vous devez installer les polices manquantes dans votre «&#xa0;dossier Fonts de Windows&#xa0;». Vous pouvez les télécharger sur le site web de Velorin.</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Information&#xa0;!</translation>
    </message>
    <message>
        <source>Confirmation!</source>
        <translation>Confirmation&#xa0;!</translation>
    </message>
    <message>
        <source>Severe/Critical Error!</source>
        <translation>Erreur grave/critique&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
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
        <translation>Velorin Direct - Dernières nouvelles du projet et des mises à jour du logiciel</translation>
    </message>
    <message>
        <source>In Future, Show News at startup, if connection found</source>
        <translation>À l&apos;avenir, afficher les actualités au démarrage si une connexion est trouvée</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Connecting to Velorin Server</source>
        <translation>Connexion au serveur Velorin</translation>
    </message>
</context>
<context>
    <name>TfrmNoteDlg</name>
    <message>
        <source>My Note</source>
        <translation>Ma note</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Maximise on startup</source>
        <translation>Agrandir au démarrage</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>Actualités au démarrage (si connecté)</translation>
    </message>
    <message>
        <source>Show Tips on startup</source>
        <translation>Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Auto Count Hadith in Category</source>
        <translation>Compter automatiquement les hadiths</translation>
    </message>
    <message>
        <source>Highlight Glossary words</source>
        <translation>Surligner les mots du glossaire</translation>
    </message>
    <message>
        <source>Show Helping Hints</source>
        <translation>Afficher les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Keep window size and place</source>
        <translation>Garder la taille et la place de la fenêtre</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>TARVIX PREFERENCES</source>
        <translation>PRÉFÉRENCES DE TARVIX</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Text Highlight Colour</source>
        <translation>Couleur de surlignage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>The language of the windows. It is used from the next start.</source>
        <translation>La langue des fenêtres. Elle s&apos;applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Cite by</source>
        <translation>Citer par</translation>
    </message>
    <message>
        <source>Number in the collection</source>
        <translation>Numéro dans la collection</translation>
    </message>
</context>
<context>
    <name>TfrmRemoteAudioDlg</name>
    <message>
        <source>Remote Qur&apos;an Audio</source>
        <translation>Audio du Coran à distance</translation>
    </message>
    <message>
        <source>REMOTE QUR&apos;AN RECITATION</source>
        <translation>RÉCITATION DU QUR&apos;AN À DISTANCE</translation>
    </message>
    <message>
        <source>Each verse&apos;s recitation is downloaded from a Velorin server when you click its audio icon, so an Internet connection is needed while you listen. The free RealAudio player software is required to play the recitations.</source>
        <translation>La récitation de chaque verset est téléchargée depuis un serveur Velorin lorsque vous cliquez sur son icône audio&#xa0;; une connexion Internet est donc nécessaire pendant l&apos;écoute. Le lecteur gratuit RealAudio est nécessaire pour lire les récitations.</translation>
    </message>
    <message>
        <source>Enable Remote Qur&apos;an Recitation</source>
        <translation>Activer la récitation du Coran à distance</translation>
    </message>
    <message>
        <source>Recitation Server: </source>
        <translation>Serveur de récitation&#xa0;: </translation>
    </message>
    <message>
        <source>Enter the Velorin Qur&apos;an Recitation Server.</source>
        <translation>Saisissez le serveur de récitation du Coran de Velorin.</translation>
    </message>
    <message>
        <source>Default Server</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Temporary Files Location (Directory)</source>
        <translation>Emplacement des fichiers temporaires (répertoire)</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir dossier</translation>
    </message>
    <message>
        <source>Clear Temp. Files</source>
        <translation>Vider fich. temp.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Choose Temp Dir</source>
        <translation>Choisir le répertoire temporaire</translation>
    </message>
    <message>
        <source>Not a Temporary Files Folder!</source>
        <translation>Ce n&apos;est pas un dossier de fichiers temporaires&#xa0;!</translation>
    </message>
    <message>
        <source>The folder<byte value="xd"/>
%1<byte value="xd"/>
is %2, which is never used for temporary files.<byte value="xd"/>
<byte value="xd"/>
Please choose another folder.</source>
        <translation>Le dossier<byte value="xd"/>
%1<byte value="xd"/>
est %2, qui ne sert jamais aux fichiers temporaires.<byte value="xd"/>
<byte value="xd"/>
Veuillez choisir un autre dossier.</translation>
    </message>
</context>
<context>
    <name>TfrmSearch</name>
    <message>
        <source>Search The Hadith</source>
        <translation>Rechercher dans les hadiths</translation>
    </message>
    <message>
        <source>Search for text in the Hadith</source>
        <translation>Rechercher du texte dans les hadiths</translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation>Collection&#xa0;:</translation>
    </message>
    <message>
        <source>Search Scope:</source>
        <translation>Portée de la recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Search All Ahadith in the Collection</source>
        <translation>Rechercher dans tous les hadiths de la collection</translation>
    </message>
    <message>
        <source>Searches All Ahadith in the Collection</source>
        <translation>Recherche dans tous les hadiths de la collection</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>If selected this option means that searching for<byte value="xd"/>
&quot;Word&quot; will only find results matching &quot;Word&quot;<byte value="xd"/>
but Not &quot;word&quot; because the case (capitalisation)<byte value="xd"/>
of the letters must match exactly.</source>
        <translation>Si cette option est cochée, une recherche de<byte value="xd"/>
«&#xa0;Mot&#xa0;» ne trouvera que les résultats «&#xa0;Mot&#xa0;»<byte value="xd"/>
et non «&#xa0;mot&#xa0;», car la casse (majuscules)<byte value="xd"/>
des lettres doit correspondre exactement.</translation>
    </message>
    <message>
        <source>Whole word/phrase</source>
        <translation>Mot/expression entier</translation>
    </message>
    <message>
        <source>Search for whole words only, not<byte value="xd"/>
a partial word.</source>
        <translation>Ne rechercher que des mots entiers,<byte value="xd"/>
pas une partie de mot.</translation>
    </message>
    <message>
        <source>Search my notes too</source>
        <translation>Chercher aussi dans mes notes</translation>
    </message>
    <message>
        <source>Also list the hadiths whose note,<byte value="xd"/>
written by you, holds the text.</source>
        <translation>Lister aussi les hadiths dont la note,<byte value="xd"/>
écrite par vous, contient le texte.</translation>
    </message>
    <message>
        <source>Ignore Arabic vowel marks and letter forms</source>
        <translation>Ignorer les voyelles et formes des lettres arabes</translation>
    </message>
    <message>
        <source>Find a word whatever its vowel marks, and whichever form of alef,<byte value="xd"/>
yeh, teh marbuta or hamza it is written with.</source>
        <translation>Trouver un mot quelles que soient ses voyelles, et quelle que soit la forme d&apos;alif,<byte value="xd"/>
de ya, de ta marbuta ou de hamza avec laquelle il est écrit.</translation>
    </message>
    <message>
        <source>Include other spellings (Glossary)</source>
        <translation>Inclure les autres graphies (glossaire)</translation>
    </message>
    <message>
        <source>When the word is a term of the glossary, also find the other<byte value="xd"/>
spellings the glossary lists for it.</source>
        <translation>Si le mot est un terme du glossaire, trouver aussi les autres<byte value="xd"/>
graphies que le glossaire donne pour lui.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the word/phrase you wish to search for.</source>
        <translation>Saisissez le mot ou l&apos;expression à rechercher.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Perform the search.</source>
        <translation>Lancer la recherche.</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>Résultats de la recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>View a report of the Search Results. This will<byte value="xd"/>
display the Verses that contain the Search phrase.</source>
        <translation>Afficher un rapport des résultats. Il montrera<byte value="xd"/>
les versets qui contiennent l&apos;expression recherchée.</translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation>Aller à...</translation>
    </message>
    <message>
        <source>Go to the selected verse.</source>
        <translation>Aller au verset choisi.</translation>
    </message>
    <message>
        <source>Add a Search Bookmark.<byte value="xd"/>
(Bookmarks your Search).</source>
        <translation>Ajouter un signet de recherche.<byte value="xd"/>
(Met votre recherche en signet).</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>View your Bookmark collection.</source>
        <translation>Afficher votre collection de signets.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the search dialog.</source>
        <translation>Fermer la fenêtre de recherche.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>1 résultat trouvé</translation>
    </message>
    <message>
        <source>%1 results found</source>
        <translation>%1 résultats trouvés</translation>
    </message>
    <message>
        <source>Select the Text/Translation that you wish to search,<byte value="xd"/>
i.e. the Language you wish to search.</source>
        <translation>Choisissez le texte ou la traduction où chercher,<byte value="xd"/>
c&apos;est-à-dire la langue dans laquelle chercher.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Inclure les formes des mots</translation>
    </message>
    <message>
        <source>Find the other forms of each word too: pray finds prayed and praying,<byte value="xd"/>
الصلاة finds بالصلاة and والصلاة. Whole words are matched, in any letter case.</source>
        <translation>Trouver aussi les autres formes de chaque mot&#xa0;: pray trouve prayed et praying,<byte value="xd"/>
الصلاة trouve بالصلاة et والصلاة. Les mots entiers sont recherchés, sans tenir compte de la casse.</translation>
    </message>
</context>
<context>
    <name>TfrmSearchReportDlg</name>
    <message>
        <source>Search Report</source>
        <translation>Rapport de recherche</translation>
    </message>
    <message>
        <source>Search Report []</source>
        <translation>Rapport de recherche []</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>&amp;Exporter en PDF...</translation>
    </message>
    <message>
        <source>Hadith Search Report</source>
        <translation>Rapport de recherche dans les hadiths</translation>
    </message>
</context>
<context>
    <name>TfrmTipsDlg</name>
    <message>
        <source>Tips and Info!</source>
        <translation>Astuces et infos&#xa0;!</translation>
    </message>
    <message>
        <source>Software Tips and Information</source>
        <translation>Astuces et informations sur le logiciel</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Le saviez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>In Future, Show tips at startup</source>
        <translation>À l&apos;avenir, afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>&lt;&lt; Prev</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Double-clicking unfamilier words</source>
        <translation>Double-cliquer sur les mots inconnus</translation>
    </message>
    <message>
        <source>Any Islamic and Arabic words within the text can be double-clicked to show the Glossary and reveal their meaning.</source>
        <translation>Tout mot islamique ou arabe du texte peut être double-cliqué pour ouvrir le glossaire et révéler son sens.</translation>
    </message>
    <message>
        <source>Bookmarking a Glossary Word</source>
        <translation>Mettre un mot du glossaire en signet</translation>
    </message>
    <message>
        <source>You can bookmark any Glossary term by clicking on the &quot;Add Bookmark&quot; button (B+) while in the glossary.</source>
        <translation>Vous pouvez mettre n&apos;importe quel terme du glossaire en signet en cliquant sur le bouton «&#xa0;Ajouter un signet&#xa0;» (B+) dans le glossaire.</translation>
    </message>
    <message>
        <source>Find the proper spelling of Islamic Words</source>
        <translation>Trouver l&apos;orthographe correcte des mots islamiques</translation>
    </message>
    <message>
        <source>The Glossary has a &quot;Word Query&quot; feature which allows you to find the proper spelling of a Word by typing it in and clicking on the &quot;Find Proper Spelling&quot; button.</source>
        <translation>Le glossaire dispose d&apos;une fonction «&#xa0;Requête de mot&#xa0;» qui permet de trouver l&apos;orthographe correcte d&apos;un mot en le tapant puis en cliquant sur le bouton «&#xa0;Trouver l&apos;orthographe correcte&#xa0;».</translation>
    </message>
    <message>
        <source>Visit www.tarvix.org</source>
        <translation>Visitez www.tarvix.org</translation>
    </message>
    <message>
        <source>You can visit the Velorin website at any time by clicking on the web address text in the top-right corner of a window. There you will find the latest news and additional Hadith Collections.</source>
        <translation>Vous pouvez visiter le site web de Velorin à tout moment en cliquant sur l&apos;adresse web affichée en haut à droite d&apos;une fenêtre. Vous y trouverez les dernières actualités et d&apos;autres collections de hadiths.</translation>
    </message>
    <message>
        <source>Colour Scheme!</source>
        <translation>Jeu de couleurs&#xa0;!</translation>
    </message>
    <message>
        <source>You can choose your own colour scheme for this software from the Options-&gt;Preferences menu.</source>
        <translation>Vous pouvez choisir votre propre jeu de couleurs pour ce logiciel depuis le menu Options-&gt;Préférences.</translation>
    </message>
    <message>
        <source>Multiple Languages!</source>
        <translation>Plusieurs langues&#xa0;!</translation>
    </message>
    <message>
        <source>With Tarvix you can view multiple hadith texts (called collections) in multiple languages! - For more information use the &quot;Language Assistant&quot; to help you get started.<byte value="xd"/>
<byte value="xd"/>
Additional Hadith Collections can be downloaded from the Velorin website and installed.</source>
        <translation>Avec Tarvix, vous pouvez afficher plusieurs textes de hadiths (appelés collections) en plusieurs langues&#xa0;! - Pour en savoir plus, utilisez l&apos;«&#xa0;Assistant des langues&#xa0;», qui vous aidera à bien commencer.<byte value="xd"/>
<byte value="xd"/>
D&apos;autres collections de hadiths peuvent être téléchargées sur le site web de Velorin puis installées.</translation>
    </message>
    <message>
        <source>Velorin Direct - Latest project news!</source>
        <translation>Velorin Direct - Dernières nouvelles du projet&#xa0;!</translation>
    </message>
    <message>
        <source>Velorin Direct brings you the latest Velorin project news and updates info.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct is accessible from the &quot;About Menu&quot;.</source>
        <translation>Velorin Direct vous apporte les dernières nouvelles du projet Velorin et des informations sur les mises à jour.<byte value="xd"/>
<byte value="xd"/>
Velorin Direct est accessible depuis le «&#xa0;menu À propos&#xa0;».</translation>
    </message>
    <message>
        <source>Collections Manager</source>
        <translation>Gestionnaire de collections</translation>
    </message>
    <message>
        <source>The Collections Manager is the main area of the program that allows you to install Hadith Texts (called Collections). It also also provides information about a specific Hadith collection.</source>
        <translation>Le Gestionnaire de collections est la partie principale du programme qui permet d&apos;installer des textes de hadiths (appelés collections). Il fournit aussi des informations sur une collection de hadiths donnée.</translation>
    </message>
    <message>
        <source>Hadith Counts</source>
        <translation>Nombre de hadiths</translation>
    </message>
    <message>
        <source>The main screen features Show and Hide Hadith count features. These show and hide the count of individual hadith in a particular category.</source>
        <translation>L&apos;écran principal permet d&apos;afficher ou de masquer le nombre de hadiths, c&apos;est-à-dire le nombre de hadiths de chaque catégorie.</translation>
    </message>
    <message>
        <source>Helping Hints</source>
        <translation>Bulles d&apos;aide</translation>
    </message>
    <message>
        <source>If &quot;Show Helping Hints&quot; option is turned on (Options-&gt;Preferences menu) then resting the cursor over buttons and text-boxes will tell you about their function.</source>
        <translation>Si l&apos;option «&#xa0;Afficher les bulles d&apos;aide&#xa0;» est activée (menu Options-&gt;Préférences), laisser le pointeur sur les boutons et les zones de texte affiche leur fonction.</translation>
    </message>
</context>
<context>
    <name>TfrmVerifydlg</name>
    <message>
        <source>Anti-Tamper</source>
        <translation>Anti-falsification</translation>
    </message>
    <message>
        <source>Verifies All Corvale Software Components</source>
        <translation>Vérifie tous les composants du logiciel Corvale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Verify Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Click on &quot;Verify Now&quot; to start...</source>
        <translation>Cliquez sur «&#xa0;Vérifier maintenant&#xa0;» pour commencer...</translation>
    </message>
</context>
<context>
    <name>TfrmVersePickDlg</name>
    <message>
        <source>Hadiths Quoting a Verse</source>
        <translation>Hadiths citant un verset</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>&amp;Sourate&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Verse:</source>
        <translation>&amp;Verset&#xa0;:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
