<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>При настройке прокси-сервера с помощью сценария автоматической настройки необходимо указать сценарий. Введите URL-адрес и повторите попытку.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Ошибка применения параметров прокси-сервера</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Тип ошибки: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Идентификатор сеанса</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Нужна помощь?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Решение от &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Общие материалы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Этот сеанс модерирует преподаватель</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Отсюда вы можете управлять главным дисплеем</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Пригласить</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Удалённое управление</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Ожидание: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Здесь появится общий экран</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>На главном дисплее в помещении сейчас показывается экран пользователя %1</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Остановить показ</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>На главном дисплее показаны несколько участников</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Звук и видео</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Видеопоток</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Отключать звук на этом устройстве во время показа экрана</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Если параметр включён, звук на этом устройстве во время показа экрана будет отключён. Звук по-прежнему будет выводиться через главный дисплей.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Сенсорное управление</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Включите сенсорное управление, чтобы управлять своим устройством с главного дисплея.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Высокая частота кадров</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Если параметр включён, это устройство передаёт поток с более высокой частотой кадров.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Примечание. Приложение на главном дисплее следует обновить до последней версии.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Прокси-сервер</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Выберите качество потоковой передачи:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси-сервера</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Тип прокси-сервера</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Адрес узла</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Доступна версия %1 %2 (%3 %4), у вас установлена версия %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>МЕНЮ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Выход из сеанса...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Вы действительно хотите покинуть этот сеанс?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Пока сеанс не завершён, вы можете снова присоединиться к нему по идентификатору сеанса. Перед выходом скачайте все нужные вам общие материалы.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Выйти из сеанса</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Выход из %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Вы действительно хотите покинуть этот сеанс и выйти из %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>Показывает: %1</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Показать мой экран</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Покажите свой экран</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Режим сетки</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Одновременно показывайте на главном дисплее до %1 участников.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Удалить участника</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Вы действительно хотите удалить пользователя %1 из сеанса?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Режим сетки нельзя использовать, пока активно удалённое управление.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Чтобы открыть режим сетки, остановите управление главным дисплеем.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Поделиться файлом</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Поделиться ссылкой</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Поделиться мультимедиа</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Фото и видео</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Скачано: %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Вас пригласили выступить</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Вас пригласили показать свой экран на главном дисплее в помещении сеанса.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Вас пригласили показать экран</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Вас пригласили показать свой экран на главном дисплее.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Ваш экран показывается в сетке на главном дисплее</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Быстрее и стабильнее&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Качество потоковой передачи: 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Выше качество, возможно замедление&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Качество потоковой передачи: 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Ваш экран показывается на главном дисплее в помещении</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Модератор не одобрил ваш экран</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Покажите свой экран на главном дисплее</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Покажите свой экран в сетке на главном дисплее</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Начать показ</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Остановите трансляцию, чтобы присоединиться к другому сеансу</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Остановите трансляцию, чтобы покинуть сеанс</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Вы остановили показ</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Изменить язык (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Для приложения будет установлен язык: %1. Нажмите «Применить», чтобы подтвердить изменение.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Выбор языка:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>В сеансе достигнуто максимальное число участников.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Главный дисплей не поддерживает вход преподавателя.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Не удалось подтвердить ваш вход. Войдите снова.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Вход запрещён</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Вашей учётной записи не разрешено модерировать этот сеанс.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Проблема с подключением</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Подключение к главному дисплею потеряно.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Произошла непредвиденная ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Режим модератора включён</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Нам нужно ваше разрешение</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Чтобы разрешить запись экрана, откройте настройки – безопасность и конфиденциальность...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Разрешите доступ к локальной сети, чтобы найти дисплеи поблизости.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Модератор скоро впустит вас</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Выберите, что показать</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Окно (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Ваш экран будет транслироваться на главный дисплей.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Доступные дисплеи</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Найдено дисплеев поблизости: &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Найдено дисплеев поблизости: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Показывайте на главном дисплее до %1 участников.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Режим модератора позволяет одобрять то, что показывается на главном дисплее.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Обновите главный дисплей, чтобы использовать режим модератора.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Обновите главный дисплей, чтобы модерировать этот сеанс.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Этот дисплей пока не поддерживает неограниченное число подключений.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Одобрить</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Ожидание одобрения</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Подключитесь к сеансу, чтобы показать свой экран.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Управляйте своим сеансом</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Приглашайте участников показывать экран и управляйте своим сеансом</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>например, Иван Петров</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Войти как преподаватель</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Введите идентификатор, показанный на главном дисплее</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Введите имя, можно любое</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Сейчас никто не выступает</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Подождите или выступите первым...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Пригласить участника</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Идёт показ экрана...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(вы)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Режим сетки включён</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Автоматическое определение параметров</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Использовать сценарий автоматической настройки</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Настроить прокси-сервер вручную</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL-адрес сценария</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Если прокси-сервер требует пароль:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Неполные параметры прокси-сервера</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>При ручной настройке прокси-сервера поля «Адрес узла» и «Порт» обязательны. Введите данные прокси-сервера и повторите попытку.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>При ручной настройке прокси-сервера необходимо ввести имя пользователя и пароль. Проверьте данные и повторите попытку.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Прокси-сервер успешно настроен.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Скачать её сейчас?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Это займёт не больше минуты...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Скачать обновление</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Скачивание обновления...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Это обновление обязательно: клиентом нельзя пользоваться, пока оно не установлено.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Обновление скачано и проверено.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Не удалось скачать обновление</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Доступно обновление клиента solitra %1. Последнюю версию можно получить на странице %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Сейчас выступает другой участник. Нажмите «Стать выступающим», если хотите взять управление на себя и показать свой экран на главном дисплее в переговорной.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Стать выступающим</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Выйти из режима сетки</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Добавлены в сетку</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Примечание. Когда вы приглашаете кого-то показать экран, всё, что сейчас активно на главном дисплее, будет завершено.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Пригласите участника показать свой экран.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Подтвердите подключение</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Чтобы управлять этим сеансом, подтвердите подключение на главном дисплее.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Назначьте себя модератором</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Чтобы управлять этим сеансом, назначьте себя модератором на главном дисплее.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Да, удалить</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>При выходе из режима сетки показ экранов всех участников будет остановлен. Вы действительно хотите выйти и вернуться на главную страницу главного дисплея? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Да, выйти</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Остановить удалённое управление</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Остановить управление</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Добавить</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Несколько участников могут показывать свои экраны одновременно.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Показ экрана…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Вы показываете свой экран в режиме сетки.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Приостановить показ</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Возобновить показ</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Остановить показ</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Показ экрана приостановлен…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ваш экран скрыт из сетки и не виден на главном дисплее.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Выберите качество потоковой передачи по умолчанию:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Запомнить мой выбор и использовать по умолчанию</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Показ вашего экрана...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>После одобрения ваш экран появится на главном дисплее</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Показ экрана отклонён</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Модератор не одобрил показ вашего экрана</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Главные дисплеи</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Сеанс заполнен</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Возникла проблема</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Удаление из сеанса</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Вас удалили из сеанса.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Обнаружена проблема</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Идентификация главного дисплея изменилась</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Главный дисплей по адресу %1 идентифицирует себя иначе, чем при последнем подключении этого компьютера. Так бывает, если дисплей заменили или переустановили, но это также может означать, что другое устройство выдаёт себя за него.

Новая идентификация: %2

Доверяйте новой идентификации, только если знаете, почему она изменилась.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Доверять новой идентификации</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Известные главные дисплеи</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Пока нет запомненных главных дисплеев.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Забыть</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Настройки сброшены</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Не удалось прочитать файл настроек, поэтому применены значения по умолчанию. Повреждённый файл сохранён как %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Требуется доступ к локальной сети</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Ожидание приглашения…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Передавать звук</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Запуск удалённого управления</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Управление экраном</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Удалённое управление остановлено</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Удалённое управление остановлено на главном дисплее. Вы больше не можете управлять экраном удалённо.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Удалённое управление завершено</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Удалённое управление главным дисплеем завершено из-за непредвиденной проблемы.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Проблема с удалённым управлением</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Не удалось получить изображение экрана главного дисплея для удалённого управления. Повторите попытку.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Трансляция на главный дисплей</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Смотреть трансляцию</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Присоединиться к сеансу</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Включить режим модератора</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Неограниченное число подключений пока не поддерживается</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Выберите регион</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Выберите свой регион, чтобы подключиться к нужному серверу.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>США и остальной мир</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Только Европа</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>При входе в вашу учётную запись возникла проблема. Обратитесь за помощью к ИТ-администратору.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Для входа нужен порт %1 на этом компьютере, но его использует другая программа. Закройте эту программу и повторите попытку.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Подключение от имени:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Предварительный просмотр показываемого содержимого скоро будет доступен</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Примечание. Когда вы приглашаете кого-то показать экран, всё, что сейчас активно на главном дисплее, будет завершено</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Возникла проблема</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Что-то пошло не так. Повторите попытку.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>Устройство %1 больше недоступно. Сейчас используется %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>Устройство %1 больше недоступно.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID встречи: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Показ видео...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Это видео сейчас показывается на главном экране в комнате</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Показ веб-ссылки...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Эта веб-ссылка сейчас показывается на главном экране в комнате</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Готово к воспроизведению</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Воспроизведение...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Вы уверены, что хотите удалить все пометки?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Это действие нельзя отменить, пометки всех участников будут удалены</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Делитесь файлами и веб-ссылками с другими участниками</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Пока ничего не опубликовано</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Загрузите файл или поделитесь ссылкой первым...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Пока не опубликовано ни одного видео</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Загрузите видеофайл с компьютера...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Пока не опубликовано ни одной ссылки</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Поделитесь веб-ссылкой...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Пока не опубликовано других файлов</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Поделитесь документом, PDF, изображением и т. д. первым...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Обратите внимание: все общие элементы будут удалены по окончании сеанса.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Поделиться файлом с компьютера</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Поделиться веб-ссылкой или веб-видео</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Загрузка видео...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Загрузка файла...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Не удалось загрузить. Повторите попытку</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Загрузка отменена!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Загрузка отменена. Повторите попытку</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Идёт загрузка файла...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Вы уверены, что хотите удалить это видео из общих элементов?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Это действие нельзя отменить; элемент будет удалён из общих элементов всех подключённых участников.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Вы уверены, что хотите удалить эту веб-ссылку из общих элементов?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Вы уверены, что хотите удалить этот файл из общих элементов?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-файл</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Аудиофайл</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Простой текстовый файл</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Файл PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Не удаётся поделиться этим файлом</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Файлы этого типа нельзя опубликовать. Выберите видео, изображение, аудиофайл, документ, PDF или zip-файл.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Этот файл пуст или слишком велик для публикации. Выберите другой файл.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Этот файл не найден или не открывается. Выберите другой файл.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Поделиться веб-ссылкой</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL-адрес сайта</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Это не похоже на действительную веб-ссылку. Повторите попытку</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Добавить ссылку</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Сейчас нельзя добавить ваш файл</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>В сеанс загружается другой файл. Дождитесь окончания загрузки и повторите попытку.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Пометки отключены</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Включён режим модератора. Пометки может добавлять только текущий докладчик и главный экран.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Показ отключён</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Включён режим модератора. Общие элементы можно показывать только с главного экрана.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Сейчас включён режим сетки, поэтому показ этого элемента отключён. Чтобы показать этот элемент, сначала выйдите из режима сетки.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Параметры прокси-сервера не используются</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Не удалось использовать сохранённые параметры прокси-сервера: %1. Пока они не заработают, приложение подключается без прокси-сервера. Параметры сохраняются; при смене сети приложение снова попробует их применить, а проверить их можно в разделе «Настройки».</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>они неполные</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>не удалось загрузить сценарий автоматической настройки</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>не удалось выполнить сценарий автоматической настройки (в нём есть ошибки либо он выполнялся слишком долго или занял слишком много памяти)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>прокси-сервер недоступен</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>прокси-сервер запрашивает имя пользователя и пароль</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>прокси-сервер не принял имя пользователя и пароль</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Сценарий автоматической настройки больше 4 МиБ, поэтому он не использован.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>сценарий автоматической настройки больше 4 МиБ</translation>
    </message>
</context>
</TS>
