<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Otomatik yapılandırma betiğiyle ara sunucu ayarlarken bir betik seçmeniz gerekir. Lütfen bir URL girip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Ara sunucu ayarları uygulanırken hata oluştu</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Hata türü: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum kimliği</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google ile giriş yap</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Yardım mı gerekiyor?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Bir &lt;b&gt;Orbano&lt;/b&gt; çözümü</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Paylaşılan öğeler</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakala</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Bu oturumu bir öğretmen yönetiyor</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Ana ekranı buradan kontrol edebilirsiniz</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Davet et</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Uzaktan kontrol</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Bekleniyor: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Paylaşılan ekran burada görünecek</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1 adlı kişinin ekranı şu anda salonun ana ekranında gösteriliyor</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Sunumu durdur</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz tahta</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Ana ekranda birden fazla katılımcı gösteriliyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Ses ve video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Akış</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Ekran paylaşımı sırasında bu cihazın sesini kapat</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Etkinleştirildiğinde, ekran paylaşımı sırasında bu cihazın sesi kapatılır. Ses, ana ekran üzerinden çalınmaya devam eder.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback kontrolü</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Cihazınızı ana ekrandan kontrol edebilmek için Touchback&apos;i etkinleştirin.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Yüksek kare hızı</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Etkinleştirildiğinde, bu cihaz daha yüksek bir kare hızıyla akış yapar.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Not: Ana ekrandaki uygulama en son sürüme güncellenmelidir.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Ara sunucu</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Akış kalitesini seçin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ara sunucu yok</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Ara sunucu türü</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Ana bilgisayar adresi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yeni bir sürüm kullanılabilir</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) artık kullanılabilir. Sizde %5 (%3 %4) sürümü yüklü.</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Daha sonra hatırlat</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>İmleç</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Oturumdan çıkılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Bu oturumdan şimdi çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Oturum sona erene kadar oturum kimliğiyle yeniden katılabilirsiniz. Çıkmadan önce ihtiyacınız olan paylaşılan öğeleri indirin.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Oturumdan çık</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 uygulamasından çık</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Bu oturumdan ayrılıp %1 uygulamasını kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 sunum yapıyor</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Ekranımı paylaş</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Ekranınızı paylaşın</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Katılımcılar</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Izgara görünümü</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Ana ekranda aynı anda en fazla %1 katılımcıyı görüntüleyin.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Katılımcıyı çıkar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>%1 adlı kişiyi oturumdan çıkarmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Uzaktan kontrol etkinken ızgara görünümü kullanılamaz.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Izgara görünümünü açmak için ana ekranı kontrol etmeyi durdurmanız gerekir.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Karşıya yükleniyor...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Dosya paylaş</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Bağlantı paylaş</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Medya paylaş</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotoğraflar ve videolar</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Sunum yap</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arşiv</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 indirildi</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sunum yapmaya davet edildiniz</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Biri sizi ekranınızı oturum salonunun ana ekranında paylaşmaya davet etti.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Ne yapmak istersiniz?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Paylaşmaya davet edildiniz</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Biri sizi ekranınızı ana ekranda paylaşmaya davet etti.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Ekranınız ana ekrandaki ızgarada gösteriliyor</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Daha hızlı, daha kararlı performans&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Akış kalitesi 720p olarak ayarlandı</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Daha yüksek kalite, performansı yavaşlatabilir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Akış kalitesi 1080p olarak ayarlandı</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Ekranınız salonun ana ekranında gösteriliyor</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderatör ekranınızı onaylamadı</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Ekranınızı ana ekranda paylaşın</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Ekranınızı ana ekrandaki ızgarada paylaşın</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Sunumu başlat</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Başka bir oturuma katılmak için yayını durdurun</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Oturumdan çıkmak için yayını durdurun</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Sunumu durdurdunuz</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Dili değiştir (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Uygulama dili %1 olarak ayarlanacak. Bu değişikliği onaylamak için Uygula&apos;ya tıklayın.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Dil seçimi:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Oturum en fazla katılımcı sayısına ulaştı.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Ana ekran, öğretmen girişini desteklemiyor.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Girişiniz doğrulanamadı. Lütfen yeniden giriş yapın.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Giriş reddedildi</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Hesabınızın bu oturumu yönetme izni yok.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Bağlantı sorunu</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Ana ekranla bağlantı kesildi.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Beklenmeyen bir hata oluştu. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderatör modu açık</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>İzninize ihtiyacımız var</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Ekran yakalama iznini etkinleştirmek için Ayarlar - Güvenlik ve gizlilik bölümüne gidin...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Tamam, anladım</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Yakındaki ekranları bulmak için yerel ağa erişime izin verin.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderatör sizi birazdan içeri alacak</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Neyi paylaşacağınızı seçin</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Tüm ekran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Pencere (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Ekranınız ana ekranda yayınlanacak.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Kullanılabilir ekranlar</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Yakınlarda &lt;b&gt;1&lt;/b&gt; ekran bulduk</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Yakınlarda &lt;b&gt;%1&lt;/b&gt; ekran bulduk</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Ana ekranda en fazla %1 katılımcıyı görüntüleyin.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Moderatör modu, ana ekranda gösterilenleri onaylamanızı sağlar.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Moderatör modunu kullanmak için ana ekranı güncelleyin.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Bu oturumu yönetmek için ana ekranı güncelleyin.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Sınırsız bağlantılar bu ekran tarafından henüz desteklenmiyor.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Onay bekleniyor</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Ekranınızı paylaşmak için oturuma bağlanın.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Oturumunuzu kontrol edin</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Katılımcıları paylaşmaya davet edin ve oturumunuzun kontrolünü elinize alın</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>ör. Ayşe Yılmaz</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Öğretmen olarak giriş yap</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Ana ekranda gösterilen kimliği girin</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Lütfen bir ad girin, istediğiniz herhangi bir ad olabilir</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Şu anda kimse sunum yapmıyor</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Biraz bekleyin ya da sunum yapan ilk kişi siz olun...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Bir katılımcı davet et</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Ekran sunuluyor...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(siz)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Izgara görünümü etkinleştirildi</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Ayarları otomatik algıla</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Otomatik yapılandırma betiği kullan</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Ara sunucuyu el ile ayarla</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Betik URL&apos;si</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Ara sunucu parola gerektiriyorsa:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Eksik ara sunucu parametreleri</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Ara sunucuyu el ile ayarlarken &quot;Ana bilgisayar adresi&quot; ve &quot;Bağlantı noktası&quot; alanları zorunludur. Lütfen ara sunucu bilgilerinizi girip yeniden deneyin.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Ara sunucuyu el ile ayarlarken kullanıcı adınızı ve parolanızı girdiğinizden emin olun. Lütfen kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Ara sunucunuz başarıyla ayarlandı.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Şimdi indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Bu işlem yalnızca bir dakika sürer...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Güncellemeyi indir</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Güncelleme indiriliyor...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Bu güncelleme zorunludur: Güncelleme yüklenene kadar istemci kullanılamaz.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Güncelleme indirildi ve doğrulandı.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Güncellemeyi yükle</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Güncelleme indirilemedi</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme mevcut</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>%1 solitra istemcisi için bir güncelleme mevcut. En son sürümü almak için lütfen %2 adresini ziyaret edin.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Şu anda başka biri sunum yapıyor. Kontrolü alıp ekranınızı toplantı salonunun ana ekranında paylaşmak isterseniz &quot;Sunum yapan ol&quot; düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Sunum yapan ol</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Izgara görünümünden çık</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Izgaraya eklenenler</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Not: Birini paylaşmaya davet ettiğinizde ana ekranda etkin olan her şey sonlandırılır.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Bir katılımcıyı ekranını paylaşmaya davet edin.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bağlantınızı onaylayın</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Bu oturumu kontrol edebilmek için önce ana ekranda bağlantınızı onaylamanız gerekir.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Kendinizi moderatör olarak ayarlayın</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Bu oturumu kontrol etmek için lütfen ana ekranda kendinizi moderatör olarak ayarlayın.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Evet, çıkar</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Izgara görünümünden çıkmak, şu anda ekranını paylaşan tüm katılımcıların paylaşımını durdurur. Çıkıp ana ekranın giriş sayfasına dönmek istediğinizden emin misiniz? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Evet, çık</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Uzaktan kontrolü durdur</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Kontrolü durdur</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ekle</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Birden fazla katılımcı ekranını aynı anda paylaşabilir.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Ekran paylaşılıyor…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Ekranınızı ızgara görünümünde paylaşıyorsunuz.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Paylaşımı duraklat</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Paylaşımı sürdür</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Paylaşımı durdur</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Ekran paylaşımı duraklatıldı…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ekranınız ızgara görünümünde gizlendi ve ana ekranda görünmüyor.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Varsayılan akış kalitenizi ayarlayın:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Seçimimi hatırla ve varsayılan olarak ayarla</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Ekranınız paylaşılıyor...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Onaylandığında ekranınız ana ekranda gösterilecek</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Ekran paylaşımı reddedildi</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Ekran paylaşımınız moderatör tarafından onaylanmadı</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Ana ekranlar</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Oturum dolu</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Güncelleme gerekli</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Oturumdan çıkarıldınız</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Oturumdan çıkarıldınız.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Sorunla karşılaşıldı</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Ana ekranın kimliği değişti</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>%1 adresindeki ana ekran, bu bilgisayarın ona son katıldığı zamankinden farklı bir kimlikle tanımlanıyor. Bu durum ekran değiştirildiğinde veya yeniden kurulduğunda olur, ancak başka bir cihazın kendini o ekran gibi gösterdiği anlamına da gelebilir.

Yeni kimlik: %2

Yeni kimliğe yalnızca neden değiştiğini biliyorsanız güvenin.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Yeni kimliğe güven</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Bilinen ana ekranlar</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Henüz hatırlanan bir ana ekran yok.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Unut</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Ayarlar sıfırlandı</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Ayarlar dosyası okunamadığından ayarlar varsayılan değerlerine döndü. Hasarlı dosya %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Yerel ağ erişimi gerekiyor</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Davet bekleniyor…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Sesi paylaş</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Uzaktan kontrol başlatılıyor</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ekran kontrol ediliyor</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>Kimlik: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Uzaktan kontrol durduruldu</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Uzaktan kontrol ana ekranda durduruldu. Artık ekranı uzaktan kontrol edemezsiniz.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Uzaktan kontrol sona erdi</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Beklenmeyen bir sorun, ana ekranın uzaktan kontrolünü sonlandırdı.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Uzaktan kontrol sorunu</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Uzaktan kontrol için ana ekranın görüntüsü alınırken bir sorun oluştu. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Ana ekran yayını</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Yayını görüntüle</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Oturuma katıl</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Moderatör modunu etkinleştir</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Bağlanılamadı</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Sınırsız bağlantılar henüz desteklenmiyor</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Bölgenizi seçin</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Doğru sunucuya bağlanmak için bölgenizi seçin.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Amerika Birleşik Devletleri ve dünyanın geri kalanı</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Yalnızca Avrupa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Giriş yapılamıyor</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Hesabınıza giriş yapılırken bir sorunla karşılaştık. Yardım için lütfen BT yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Giriş yapmak için bu bilgisayardaki %1 numaralı bağlantı noktası gerekiyor, ancak bu bağlantı noktasını başka bir program kullanıyor. O programı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Şu hesapla bağlanılıyor:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Paylaşılan içeriğin önizlemesi yakında kullanılabilir olacak</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Not: Birini paylaşmaya davet ettiğinizde ana ekranda etkin olan her şey sonlandırılır</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Bir şeyler ters gitti. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 artık kullanılamıyor. Şimdi %2 kullanılıyor.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 artık kullanılamıyor.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Toplantı kimliği: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video sunuluyor...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Bu video şu anda odanın ana ekranında gösteriliyor</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Web bağlantısı sunuluyor...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Bu web bağlantısı şu anda odanın ana ekranında gösteriliyor</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Oynatmaya hazır</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Oynatılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Tüm ek açıklamaları temizlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Bu işlem geri alınamaz, tüm katılımcıların ek açıklamaları kaldırılacak</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Dosyaları ve web bağlantılarını diğer katılımcılarla paylaşın</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Henüz hiçbir şey paylaşılmadı</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Bir dosya yükleyen veya bir bağlantı paylaşan ilk kişi olun...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Henüz video paylaşılmadı</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Bilgisayarınızdan bir video dosyası yükleyin...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Henüz bağlantı paylaşılmadı</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Bir web bağlantısı paylaşın...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Henüz başka dosya paylaşılmadı</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Bir belge, PDF, görüntü vb. paylaşan ilk kişi olun...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Oturumunuz sona erdiğinde paylaşılan tüm öğelerin kaldırılacağını lütfen unutmayın.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Bilgisayarınızdan bir dosya paylaşın</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Bir web bağlantısı veya web videosu paylaşın</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Video yükleniyor...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Dosya yükleniyor...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Yükleme hatası!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Yükleme başarısız oldu. Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Yükleme iptal edildi!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Yükleme iptal edildi. Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Dosya yükleniyor...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Bu videoyu paylaşılan öğelerden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Bu işlem geri alınamaz ve öğe, bağlı tüm katılımcıların paylaşılan öğelerinden kaldırılır.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Bu web bağlantısını paylaşılan öğelerden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Bu dosyayı paylaşılan öğelerden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip dosyası</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Görüntü dosyası</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Ses dosyası</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Düz metin dosyası</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF dosyası</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Bir dosya seçin</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Bu dosya paylaşılamıyor</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Bu türdeki dosyalar paylaşılamaz. Lütfen bir video, görüntü, ses dosyası, belge, PDF veya zip dosyası seçin.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Bu dosya boş veya paylaşılamayacak kadar büyük. Lütfen başka bir dosya seçin.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Bu dosya bulunamıyor veya açılamıyor. Lütfen başka bir dosya seçin.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Bir web bağlantısı paylaşın</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Web sitesi URL&apos;si</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Bu geçerli bir web bağlantısına benzemiyor. Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Bağlantı ekle</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Dosyanız şu anda eklenemiyor</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Oturuma başka bir dosya yükleniyor. Lütfen yüklemenin tamamlanmasını bekleyip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Ek açıklamalar devre dışı</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatör modu etkin. Ek açıklamalar yalnızca geçerli sunucu tarafından ve ana ekranda eklenebilir.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Sunum devre dışı</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatör modu etkin. Paylaşılan öğeler yalnızca ana ekrandan sunulabilir.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Izgara görünümü şu anda etkin olduğundan bu öğenin sunumu devre dışı. Bu öğeyi sunmanız gerekiyorsa önce Izgara görünümünden çıkmanız gerekir.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Ara sunucu ayarları kullanılmıyor</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Kaydedilen ara sunucu ayarları kullanılamadı: %1. Ayarlar çalışana kadar uygulama ara sunucu olmadan bağlanır. Ayarlar saklanır; ağ değiştiğinde yeniden denenir ve Ayarlar bölümünden kontrol edilebilir.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>ayarlar eksik</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>otomatik yapılandırma betiği indirilemedi</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>otomatik yapılandırma betiği çalıştırılamadı (hatalar içeriyor ya da çok uzun sürdü veya çok fazla bellek kullandı)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>ara sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>ara sunucu kullanıcı adı ve parola istiyor</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>ara sunucu kullanıcı adını ve parolayı kabul etmedi</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Otomatik yapılandırma betiği 4 MiB&apos;tan büyük olduğu için kullanılmadı.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>otomatik yapılandırma betiği 4 MiB&apos;tan büyük</translation>
    </message>
</context>
</TS>
